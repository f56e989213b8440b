#pragma once

#include <cstddef>

// Counts of what the engine holds at a moment, for finding what grows from one level to the next.
namespace Engine::Census {

// Objects that handles can point at: scene objects, components, routines and their like.
size_t TrackedObjects();
// Bytes that the allocator has handed out and not had back.
size_t HeapBytes();

} // namespace Engine::Census
