#pragma once

#include "engine/core/NamedEnum.h"
#include "framework/Framework.h"

#include <cstdint>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>

// The main thread's chances and picks. Bounds that leave no result throw std::invalid_argument.
namespace QuorvexFramework::Utility::Random {

void SetSeed(int seed);
// Forgets the table of rolls, and takes new seeds from `Seeds` at the next draw, as in a program just started.
void StartAgain();

// Each gives a value from the lower bound (or 0) up to but not including the upper; equal bounds give that value.
int GetRandom();
int GetRandom(int maxValue);
int64_t GetRandom(int64_t maxValue);
int GetRandom(int minValue, int maxValue);
float GetRandom(float minValue, float maxValue);
double GetRandomDouble();

// The bounds may come in either order.
int GetRandomInRange(int value1, int value2);
float GetRandomInRange(float value1, float value2);

int GetRandomInclusive(int minValue, int maxValue);
// Despite its name, this form never gives `maxValue`.
int64_t GetRandomInclusive(int64_t minValue, int64_t maxValue);

void GetRandomBytes(std::span<uint8_t> buffer);

// An integer is a chance in percent, a real a chance from 0 to 1.
bool Probability(int percent);
bool Probability(double chance);

// A table of a hundred percent rolls that stays the same until it is drawn again.
void RandomSequence();
int GetSequenceValue(int index);

// A start edge or corner for an image's fill method: 0 and 1 are straight fills, 2 to 4 radial ones.
int GetRandomFillOrigin(int fillMethod);

template <NamedEnum Enum>
Enum GetRandom()
{
    const std::vector<Enum> values = EnumValues<Enum>();
    return values[GetRandom(static_cast<int>(values.size()))];
}

// Picks an element with a chance in proportion to its weight; the last one if all weights are 0.
template <std::ranges::bidirectional_range List, class GetWeight>
auto& GetRandom(List& list, GetWeight getWeight)
{
    if (std::ranges::empty(list))
        throw std::invalid_argument("Cannot pick from an empty list.");
    int total = 0;
    for (auto& item : list)
        total += getWeight(item);
    int roll = GetRandom(total);
    for (auto& item : list) {
        const int weight = getWeight(item);
        if (weight > roll)
            return item;
        roll -= weight;
    }
    return *std::ranges::rbegin(list);
}

// Shuffles the first `length` elements.
template <class List>
void RealRandomArray(List& list, int length)
{
    using std::swap;
    for (int count = length; count > 1; --count)
        swap(list[count - 1], list[GetRandom(count)]);
}

template <class List>
void RealRandomList(List& list)
{
    RealRandomArray(list, static_cast<int>(std::size(list)));
}

} // namespace QuorvexFramework::Utility::Random
