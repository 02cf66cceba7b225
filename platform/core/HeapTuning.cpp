#include "HeapTuning.h"

#include <atomic>

#include <malloc.h>

namespace {

std::atomic<bool> applied{false};

} // namespace

void HeapTuning::apply()
{
    // Either setting also stops the library from moving the marks by itself.
    ::mallopt(M_TRIM_THRESHOLD, int(TrimThreshold));
    ::mallopt(M_MMAP_THRESHOLD, int(MmapThreshold));
    applied = true;
}

std::size_t HeapTuning::mmapThreshold()
{
    return applied ? MmapThreshold : LibraryMmapThreshold;
}
