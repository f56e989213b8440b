#pragma once

namespace Engine {

// Hands the pages that the allocator keeps free back to the system, so that the resident memory falls with the heap
// once much has been freed at once, as when a level is left.
void ReturnFreeMemory();

} // namespace Engine
