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

    // The C library's own threshold before anything sets it (it then moves
    // it by itself, which a set value stops).
    static constexpr std::size_t LibraryMmapThreshold = 128 * 1024;

    static void apply();
    // The threshold for blocks of their own that the program runs with:
    // MmapThreshold once apply() ran, else the library's starting one.
    static std::size_t mmapThreshold();
};
