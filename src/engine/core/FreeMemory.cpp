/*
 * Releases free heap memory through glibc's malloc_trim, keeping no spare padding.
 */
#include "engine/core/FreeMemory.h"

#include <malloc.h>

namespace Engine {

void ReturnFreeMemory()
{
    malloc_trim(0);
}

} // namespace Engine
