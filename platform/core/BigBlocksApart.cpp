#include "BigBlocksApart.h"

#include "HeapTuning.h"

#include <mutex>

#include <malloc.h>

namespace {

// The setting is the process's: scopes on several threads share one count.
std::mutex &countLock()
{
    static std::mutex lock;
    return lock;
}

int &liveScopes()
{
    static int count = 0;
    return count;
}

} // namespace

BigBlocksApart::BigBlocksApart()
{
    const std::lock_guard lock(countLock());
    if (liveScopes()++ == 0)
        ::mallopt(M_MMAP_THRESHOLD, int(Threshold));
}

BigBlocksApart::~BigBlocksApart()
{
    const std::lock_guard lock(countLock());
    if (--liveScopes() == 0)
        ::mallopt(M_MMAP_THRESHOLD, int(HeapTuning::mmapThreshold()));
}
