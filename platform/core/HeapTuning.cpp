#include "HeapTuning.h"

#include <malloc.h>

void HeapTuning::apply()
{
    // Either setting also stops the library from moving the marks by itself.
    ::mallopt(M_TRIM_THRESHOLD, int(TrimThreshold));
    ::mallopt(M_MMAP_THRESHOLD, int(MmapThreshold));
}
