/*
 * Draws seeds from one shared generator, made when it is first needed.
 */
#include "engine/host/Seeds.h"

#include "engine/host/Calendar.h"

#include <random>

namespace Engine::Seeds {
namespace {

std::mt19937& Source()
{
    static std::mt19937 source(static_cast<uint32_t>(Calendar::Now().Ticks()));
    return source;
}

} // namespace

uint32_t Next()
{
    const auto seed = static_cast<uint32_t>(Source()());
    // Zero is skipped by drawing again, fixed seeds or not.
    return seed != 0 ? seed : Next();
}

void Fix(uint32_t seed)
{
    Source().seed(seed);
}

} // namespace Engine::Seeds
