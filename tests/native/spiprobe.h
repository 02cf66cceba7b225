#pragma once

// What the probe plug-in saw of its last calls, read back by the tests
// through its extra export "probeState".

#include <stdint.h>

struct ProbeState
{
    int isSupportedCalls;
    char isSupportedName[256];
    uintptr_t isSupportedDw;
    int fdWasOpen;     // the descriptor was valid during the call
    int fdWasReadOnly; // opened for reading only
    int fdWasCloseOnExec;
    int getPictureCalls;
    const char *getPictureBuf;
    intptr_t getPictureLen;
    unsigned getPictureFlag;
    void **getPictureInfo;
    void **getPictureBits;
    void *getPictureProgress;
    intptr_t getPictureData;
    int infoCalls;
    int infoNumber;
    char *infoBuffer;
    int infoLength;
};

typedef ProbeState *(*ProbeStateFunc)(void);

// The probe's answers, chosen so that a forwarded answer is recognisable.
enum
{
    ProbeIsSupportedAnswer = 7,
    ProbeGetPictureAnswer = 6,
    ProbeInfoAnswer = 42,
};
