/*
 * Adds up glibc's heap blocks in use and separately mapped ones.
 */
#include "engine/core/Census.h"

#include <malloc.h>

namespace Engine::Census {

size_t HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace Engine::Census
