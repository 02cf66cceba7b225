// A plug-in that records its arguments instead of decoding anything.

#include "spiprobe.h"
#include "PluginAbi.h"

#include <cstring>
#include <fcntl.h>

// Unmangled names with default visibility let a loader find the entries by name, even in a build
// that hides symbols.
#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// Static, so it starts zeroed; the counters add up while the other fields keep the latest call.
ProbeState state;
}

PROBE_EXPORT ProbeState *probeState()
{
    return &state;
}

PROBE_EXPORT int IsSupported(const char *filename, uintptr_t dw)
{
    ++state.isSupportedCalls;
    // The last byte is not written and stays zero from the start, so a longer name is cut but
    // still terminated.
    std::strncpy(state.isSupportedName, filename ? filename : "", sizeof state.isSupportedName - 1);
    state.isSupportedDw = dw;
    // Asked during the call, since the descriptor may be closed afterwards; fcntl gives -1 for one
    // that is not open.
    const int flags = fcntl(int(dw), F_GETFL);
    const int fdFlags = fcntl(int(dw), F_GETFD);
    state.fdWasOpen = flags != -1;
    state.fdWasReadOnly = flags != -1 && (flags & O_ACCMODE) == O_RDONLY;
    state.fdWasCloseOnExec = fdFlags != -1 && (fdFlags & FD_CLOEXEC);
    return ProbeIsSupportedAnswer;
}

PROBE_EXPORT int GetPicture(const char *buf, intptr_t len, unsigned int flag, void **pHBInfo, void **pHBm,
                            SpiProgressCallback progress, intptr_t lData)
{
    ++state.getPictureCalls;
    // Pointers are recorded as they came and not followed.
    state.getPictureBuf = buf;
    state.getPictureLen = len;
    state.getPictureFlag = flag;
    state.getPictureInfo = pHBInfo;
    state.getPictureBits = pHBm;
    state.getPictureProgress = reinterpret_cast<void *>(progress);
    state.getPictureData = lData;
    return ProbeGetPictureAnswer;
}

PROBE_EXPORT int GetPluginInfo(int infono, char *buf, int buflen)
{
    ++state.infoCalls;
    state.infoNumber = infono;
    state.infoBuffer = buf;
    state.infoLength = buflen;
    return ProbeInfoAnswer;
}
