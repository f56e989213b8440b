#include "framework/utility/Math.h"

#include "engine/core/Format.h"

#include <cmath>

namespace QuorvexFramework::Utility::Math {
namespace {

constexpr double Step = 1000;
// A negative amount this close to the next whole number is shown as that number.
constexpr double NegativeTolerance = 0.00001;

// K, M, B and T, then the alphabet four times over: AA, AAA, A4 and A5. No double gets further.
std::string Suffix(int steps)
{
    constexpr const char* named[] = {"", "K", "M", "B", "T"};
    constexpr int namedCount = std::size(named);
    constexpr int letterCount = 26;
    if (steps < namedCount)
        return named[steps];
    const char letter = static_cast<char>('A' + (steps - namedCount) % letterCount);
    const int repeats = 2 + (steps - namedCount) / letterCount;
    return repeats <= 3 ? std::string(repeats, letter) : letter + std::to_string(repeats);
}

std::string WholePart(double value)
{
    return std::to_string(static_cast<int>(value));
}

} // namespace

std::string GetDoubleString(double value)
{
    if (std::isinf(value))
        return "INF";
    if (std::isnan(value))
        return "NaN";
    if (value <= -1)
        return "-" + GetDoubleString(value > -Step ? NegativeTolerance - value : -value);
    return value < Step ? WholePart(value) : ClassicNotation(value);
}

std::string ClassicNotation(double value)
{
    int steps = 0;
    for (; value >= Step && std::isfinite(value); ++steps)
        value /= Step;
    return (value >= 100 ? FormatValue(std::trunc(value)) : FormatValue(value, value >= 10 ? "F1" : "F2")) +
           Suffix(steps);
}

float Vector2ToAngle(Vec2 direction)
{
    return std::fmod(glm::degrees(std::atan2(-direction.x, direction.y)) + 360, 360.0f);
}

std::span<int> BubbleSort(std::span<int> values)
{
    std::ranges::sort(values);
    return values;
}

} // namespace QuorvexFramework::Utility::Math
