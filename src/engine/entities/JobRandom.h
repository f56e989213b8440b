#pragma once

#include <cstdint>

namespace Engine {

// A 32-bit xorshift generator, small enough to copy into a job, a component or an event.
class JobRandom {
public:
    constexpr JobRandom() : JobRandom(0) {}
    // A state of 0 would never change, so that seed stands for another.
    constexpr explicit JobRandom(uint32_t seed) : m_State(seed != 0 ? seed : GoldenRatio) { Next(); }

    // Gives the state and then steps.
    constexpr uint32_t Next()
    {
        const uint32_t value = m_State;
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return value;
    }

    // Upper bounds are excluded.
    constexpr int NextInt(int bound) { return static_cast<int>(uint64_t{Next()} * static_cast<uint32_t>(bound) >> 32); }
    constexpr int NextInt(int min, int bound) { return min + NextInt(bound - min); }
    constexpr float NextFloat() { return static_cast<float>(Next() >> 9) / (1 << 23); }
    constexpr float NextFloat(float min, float bound) { return min + (bound - min) * NextFloat(); }

    // A generator of its own for one index of a loop. The sum is scrambled, because one step leaves the high bits of
    // neighbouring seeds alike, and a whole crowd would draw the same first number.
    constexpr JobRandom ForIndex(int index) const
    {
        uint32_t seed = m_State + static_cast<uint32_t>(index) * GoldenRatio;
        seed = (seed ^ seed >> 16) * 0x85EBCA6Bu;
        seed = (seed ^ seed >> 13) * 0xC2B2AE35u;
        return JobRandom(seed ^ seed >> 16);
    }

private:
    static constexpr uint32_t GoldenRatio = 0x9E3779B9u;

    uint32_t m_State;
};

} // namespace Engine
