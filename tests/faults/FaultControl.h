#pragma once

#include <dlfcn.h>

// The preloaded fault library's controls, looked up at run time; null when
// the test runs without the library.
struct FaultControl
{
    using ZeroWrites = void (*)(int);
    using ZeroWriteCalls = int (*)();

    ZeroWrites zeroWrites = reinterpret_cast<ZeroWrites>(::dlsym(RTLD_DEFAULT, "qvFaultZeroWrites"));
    ZeroWriteCalls zeroWriteCalls =
        reinterpret_cast<ZeroWriteCalls>(::dlsym(RTLD_DEFAULT, "qvFaultZeroWriteCalls"));

    bool loaded() const { return zeroWrites && zeroWriteCalls; }
};
