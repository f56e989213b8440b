#pragma once

#include <cstdint>

// Where every random generator gets its seed, so that one call makes a whole run repeatable. Main thread only.
namespace Engine::Seeds {

// Never 0, which would stall an xorshift generator. Taken from the clock unless the seeds are fixed.
uint32_t Next();

// From here on the seeds are a sequence that depends on `seed` alone.
void Fix(uint32_t seed);

} // namespace Engine::Seeds
