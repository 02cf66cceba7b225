#include "Spilink.h"

#include "PluginAbi.h"
#include "QvVersionMarker.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

QV_VERSION_RECORD("1.0.2.1", "1.0.0.1", "Susie Plug-in Link DLL", "Spilink", "Spilink", "Spilink.dll");

namespace {

// The plug-in's entry of that name, looked up afresh on every call. A null
// module would make dlsym search the whole process (and could find our own
// export of the same name), so it counts as a module without the entry.
template <typename Function> Function entry(void *module, const char *name)
{
    if (!module)
        return nullptr;
    return reinterpret_cast<Function>(dlsym(module, name));
}

constexpr int NoGetPicture = 9;

} // namespace

extern "C" {

int GetPicture(void *module, const char *fileName, int32_t offset, void **pHBInfo, void **pHBm)
{
    const auto function = entry<SpiGetPictureFunc>(module, "GetPicture");
    if (!function)
        return NoGetPicture;
    return function(fileName, intptr_t(offset), SPI_INPUT_FILE, pHBInfo, pHBm, nullptr, 0);
}

int IsSupportedEx(void *module, const char *fileName)
{
    const auto function = entry<SpiIsSupportedFunc>(module, "IsSupported");
    if (!function || !fileName)
        return 0;
    const int fd = open(fileName, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // The interface reads dw as a pointer above 0xFFFF, so such a descriptor
    // cannot be handed over.
    int answer = 0;
    if (unsigned(fd) <= SPI_MAX_FD_VALUE)
        answer = function(fileName, uintptr_t(fd));
    close(fd);
    return answer;
}

int GetPluginInfo(void *module, int infoNumber, char *buffer, int bufferLength)
{
    const auto function = entry<SpiGetPluginInfoFunc>(module, "GetPluginInfo");
    if (!function)
        return 0;
    return function(infoNumber, buffer, bufferLength);
}

} // extern "C"
