#pragma once

#include <cstddef>

// While one of these lives, every heap block from `Threshold` bytes on gets
// a mapping of its own, handed back to the system the moment it is freed.
// Meant for work that passes megabytes through in pieces made on one
// thread and dropped on another: from the heap, the spent pieces would stay
// in its freed middle to the end. When the last one ends, the setting the
// program started with (HeapTuning, or the C library's own) comes back, so
// that the work after it keeps its buffers in the heap again.
class BigBlocksApart
{
public:
    static constexpr std::size_t Threshold = 512 * 1024;

    BigBlocksApart();
    ~BigBlocksApart();
    BigBlocksApart(const BigBlocksApart &) = delete;
    BigBlocksApart &operator=(const BigBlocksApart &) = delete;
};
