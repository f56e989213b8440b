#pragma once

#include "engine/entities/JobRandom.h"
#include "framework/Framework.h"

#include <bit>

// Chances for battle jobs, each of which has a generator of its own.
namespace QuorvexFramework::DOTSExtension {

inline bool IntProbability(JobRandom& random, int percent)
{
    return random.NextInt(100) < percent;
}

// Takes two draws, which fill the mantissa of a double from 1 up to 2.
inline bool FloatProbability(JobRandom& random, float chance)
{
    const uint64_t high = random.Next();
    const uint64_t low = random.Next();
    return std::bit_cast<double>(std::bit_cast<uint64_t>(1.0) | (high << 20 ^ low)) - 1 < chance;
}

} // namespace QuorvexFramework::DOTSExtension
