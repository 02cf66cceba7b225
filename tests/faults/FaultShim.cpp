// Preloaded into a test process (LD_PRELOAD) to make the C library fail in
// ways that a real machine produces only rarely. Everything else is passed
// on unchanged.
//   QV_FAULT_NO_CP932=1            iconv_open() has no CP932 converter.
//   QV_FAULT_KILL_ON_WRITE_OVER=N  a write() of more than N bytes writes
//                                  half of them, then the process is killed.
//   qvFaultZeroWrites(fd)          later writes of one byte or more to fd (to
//                                  every descriptor above 2 for -2) answer 0;
//                                  -1 switches it off. After 1000 such answers
//                                  they fail with EIO, so that a loop that
//                                  retries on 0 ends; qvFaultZeroWriteCalls()
//                                  tells how many writes were caught so.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <iconv.h>
#include <unistd.h>

namespace {

std::atomic<int> g_zeroWriteFd{-1};
std::atomic<int> g_zeroWrites{0};

bool namesCp932(const char *code)
{
    return code && (strcasestr(code, "CP932") || strcasestr(code, "WINDOWS-31J"));
}

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

iconv_t iconv_open(const char *tocode, const char *fromcode)
{
    if (std::getenv("QV_FAULT_NO_CP932") && (namesCp932(tocode) || namesCp932(fromcode))) {
        errno = EINVAL;
        return reinterpret_cast<iconv_t>(-1);
    }
    static const auto real = next<iconv_t (*)(const char *, const char *)>("iconv_open");
    return real(tocode, fromcode);
}

ssize_t write(int fd, const void *data, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    const int zeroFd = g_zeroWriteFd.load();
    if (size > 0 && (fd == zeroFd || (zeroFd == -2 && fd > 2))) {
        // Unbounded, a loop that retries on 0 would hang the test; the
        // count stops it and tells how often the loop asked.
        if (g_zeroWrites.fetch_add(1) < 1000)
            return 0;
        errno = EIO;
        return -1;
    }
    static const char *killOver = std::getenv("QV_FAULT_KILL_ON_WRITE_OVER");
    if (killOver && size > size_t(std::atoll(killOver))) {
        real(fd, data, size / 2);
        std::raise(SIGKILL);
    }
    return real(fd, data, size);
}

void qvFaultZeroWrites(int fd)
{
    g_zeroWrites = 0;
    g_zeroWriteFd = fd;
}

int qvFaultZeroWriteCalls()
{
    return g_zeroWrites.load();
}

} // extern "C"
