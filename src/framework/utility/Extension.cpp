/*
 * Implements the helpers for dates, ranges and colours that need no template.
 */
#include "framework/utility/Extension.h"

#include <fmt/format.h>

namespace QuorvexFramework::Extension {

bool IsYesterday(DateTime now, DateTime earlier)
{
    // Compares dates without the time of day, so 23:59 counts as earlier than 00:01 two minutes
    // later.
    return earlier.Date() < now.Date();
}

DateTime DateTimeParseYYYY_MM_DD(std::string_view value)
{
    const std::optional<DateTime> date = DateTime::Parse(value, "yyyy-MM-dd");
    if (!date)
        throw std::invalid_argument(fmt::format("'{}' is no date of the form yyyy-MM-dd.", value));
    return *date;
}

int Random(Int2 range)
{
    return Utility::Random::GetRandomInclusive(range.x, range.y);
}

int Random(Int2 range, int percent)
{
    // Widened to 64 bits so that neither the difference nor the product overflows. The division
    // drops the fraction: 25 percent of 10 to 20 gives 12.
    return range.x + static_cast<int>((int64_t{range.y} - range.x) * percent / 100);
}

float Random(Vec2 range)
{
    return Utility::Random::GetRandom(range.x, range.y);
}

float Random(Vec2 range, int percent)
{
    return Lerp(range.x, range.y, static_cast<float>(percent) / 100);
}

// Clamping keeps each channel to two digits, and alpha is dropped: (1, 0.5, 0) gives "#ff8000".
std::string ToHex(Color color)
{
    const auto toByte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", toByte(color.R), toByte(color.G), toByte(color.B));
}

} // namespace QuorvexFramework::Extension
