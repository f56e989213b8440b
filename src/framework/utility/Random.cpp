/*
 * Draws all random values from two generators, each made at its first use with a seed from
 * `Seeds`. Integers, doubles, bytes, chances and the table of rolls share one; float ranges use
 * the other. Most integer draws end in the 64-bit `GetRandom`, which scales a fraction from the
 * shared generator. The order of calls therefore matters: one more shared draw shifts all the
 * later ones.
 */
#include "framework/utility/Random.h"

#include "engine/host/Seeds.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <random>
#include <vector>

namespace QuorvexFramework::Utility::Random {
namespace {

constexpr int SequenceLength = 100;

std::vector<int> s_Sequence;
std::optional<std::mt19937> s_Shared;
std::optional<std::mt19937> s_RealRanges;

std::mt19937& Seeded(std::optional<std::mt19937>& generator)
{
    if (!generator)
        generator.emplace(Seeds::Next());
    return *generator;
}

std::mt19937& Shared()
{
    return Seeded(s_Shared);
}

// Real ranges mostly serve looks. They draw apart, so that they do not shift the rolls that follow `SetSeed`.
std::mt19937& RealRanges()
{
    return Seeded(s_RealRanges);
}

// The standard distributions differ between libraries, and a seed should give the same game everywhere.
double Fraction(std::mt19937& generator)
{
    // Scales a 32-bit draw by 2 to the power of -32: 0 gives 0, 2147483648 gives 0.5, and the
    // largest draw still stays below 1.
    return static_cast<double>(generator()) * 0x1p-32;
}

int Between(int minValue, int maxValue, int extraValues)
{
    // Counts in 64 bits, since the distance between two int bounds may not fit an int. From 3 to 7
    // the count is 4 and the results are 3 to 6; with one extra value it is 5 and 7 can come up
    // too. A count of 0 gives `minValue`.
    const int64_t count = int64_t{maxValue} - minValue + extraValues;
    if (count < 0)
        throw std::invalid_argument(fmt::format("No random number lies from {} to {}.", minValue, maxValue));
    return static_cast<int>(minValue + GetRandom(count));
}

} // namespace

void SetSeed(int seed)
{
    // Reseeds the shared generator alone: float ranges go on as before, and a table of rolls
    // already drawn keeps its values. A negative seed wraps to its unsigned counterpart.
    Shared().seed(static_cast<uint32_t>(seed));
}

void StartAgain()
{
    s_Shared.reset();
    s_RealRanges.reset();
    s_Sequence.clear();
}

int GetRandom()
{
    return GetRandom(INT_MAX);
}

int GetRandom(int maxValue)
{
    return GetRandom(0, maxValue);
}

int64_t GetRandom(int64_t maxValue)
{
    // The cast drops the fraction, so with a maximum of 10 a draw of 0.999 gives 9. A maximum of 0
    // gives 0 but still uses up a draw.
    return static_cast<int64_t>(GetRandomDouble() * static_cast<double>(maxValue));
}

int GetRandom(int minValue, int maxValue)
{
    return Between(minValue, maxValue, 0);
}

float GetRandom(float minValue, float maxValue)
{
    return static_cast<float>(minValue + (double{maxValue} - minValue) * Fraction(RealRanges()));
}

double GetRandomDouble()
{
    return Fraction(Shared());
}

int GetRandomInRange(int value1, int value2)
{
    return GetRandom(std::min(value1, value2), std::max(value1, value2));
}

float GetRandomInRange(float value1, float value2)
{
    return GetRandom(std::min(value1, value2), std::max(value1, value2));
}

int GetRandomInclusive(int minValue, int maxValue)
{
    return Between(minValue, maxValue, 1);
}

int64_t GetRandomInclusive(int64_t minValue, int64_t maxValue)
{
    return minValue + GetRandom(maxValue - minValue);
}

void GetRandomBytes(std::span<uint8_t> buffer)
{
    std::ranges::generate(buffer, [] { return static_cast<uint8_t>(Shared()()); });
}

bool Probability(int percent)
{
    // The roll runs from 0 to 99, so 0 percent never succeeds and 100 percent always does.
    return GetRandom(100) < percent;
}

bool Probability(double chance)
{
    return GetRandomDouble() < chance;
}

void RandomSequence()
{
    s_Sequence.resize(SequenceLength);
    std::ranges::generate(s_Sequence, [] { return GetRandom(100); });
}

int GetSequenceValue(int index)
{
    if (index < 0)
        throw std::invalid_argument("The index of a pre-drawn value is negative.");
    // The first read fills the table, which moves the shared generator on by a hundred draws.
    if (s_Sequence.empty())
        RandomSequence();
    // Indexes past the end wrap around: 250 reads entry 50. A negative one would stay negative
    // under `%`, hence the check above.
    return s_Sequence[index % SequenceLength];
}

int GetRandomFillOrigin(int fillMethod)
{
    // The number of origins for each fill method: method 1 gives 0 or 1, method 3 gives 0 to 3. A
    // method outside the table gives 0 without a draw.
    constexpr int originCounts[] = {2, 2, 4, 4, 4};
    return fillMethod >= 0 && fillMethod < std::ssize(originCounts) ? GetRandom(originCounts[fillMethod]) : 0;
}

} // namespace QuorvexFramework::Utility::Random
