#pragma once

#include <cstddef>

// The local-memory handles of the plug-in interface: a handle is the
// pointer of a block that the plug-in allocated with malloc.
class LocalMemory
{
public:
    // The block's address (the handle itself); nullptr for a null handle.
    static void *lock(void *handle) { return handle; }
    // Nothing to undo; true for a non-null handle.
    static bool unlock(void *handle) { return handle != nullptr; }
    // Frees the block with free(); answers nullptr (success), as the caller
    // expects of the original call.
    static void *free(void *handle);
    // The usable size of the block in bytes; 0 for a null handle.
    static std::size_t size(void *handle);
};
