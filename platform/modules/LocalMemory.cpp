/*
 * Wraps malloc blocks; the usable size may exceed the size requested.
 */
#include "LocalMemory.h"

#include <cstdlib>
#include <malloc.h>

void *LocalMemory::free(void *handle)
{
    std::free(handle);
    return nullptr;
}

std::size_t LocalMemory::size(void *handle)
{
    return handle ? malloc_usable_size(handle) : 0;
}
