#pragma once

#include "framework/Framework.h"

#include <algorithm>
#include <span>
#include <string>

namespace QuorvexFramework::Utility::Math {

// The short form in which amounts are shown: 999, 1.23K, 45.6M, 123B, 1.00AA.
std::string GetDoubleString(double value);

// Three digits and the suffix of the thousand step, for a finite value that is not negative.
std::string ClassicNotation(double value);

// Degrees from 0 up to 360, counter-clockwise from straight up.
float Vector2ToAngle(Vec2 direction);

// Unlike std::clamp, it allows crossed bounds.
template <class Number>
Number MinMaxControl(Number value, Number min, Number max)
{
    return value < min ? min : std::min(value, max);
}

std::span<int> BubbleSort(std::span<int> values);

} // namespace QuorvexFramework::Utility::Math
