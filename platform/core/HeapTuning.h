#pragma once

#include <cstddef>

// How the C library's heap treats freed memory in every program. By default
// it hands a freed block back to the system as soon as the free space at the
// heap's top passes a small, self-adjusting mark, and serves each larger
// block from a mapping of its own; work that frees and takes buffers in turn
// (packing, converting pictures, searching) then faults the same pages in
// again and again. Called first thing in main, before any thread starts.
class HeapTuning
{
public:
    // Free space at the top of a heap that is kept for the next blocks.
    static constexpr std::size_t TrimThreshold = 64 * 1024 * 1024;
    // Blocks from this size on get a mapping of their own, handed back at
    // once when freed: a closed large document does not stay in the heap.
    static constexpr std::size_t MmapThreshold = 32 * 1024 * 1024;

    static void apply();
};
