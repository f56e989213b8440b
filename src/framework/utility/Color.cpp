/*
 * Converts colours between RGB and HSV and between sRGB and linear light, and compares and prints
 * them. HSV treats the hue as a circle of six sectors, each starting at a pure or an evenly mixed
 * colour.
 */
#include "framework/utility/Color.h"

#include "engine/core/Format.h"

#include <array>

namespace QuorvexFramework::Utility {
namespace {

constexpr int HueSectors = 6;
constexpr float EqualBelowSquaredDistance = 1e-10f;

// Dark and negative channels take the straight branch, which keeps negative bases out of
// `std::pow`. A channel of 0.5 gives about 0.214.
float ToLinear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float channel)
{
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

Color OnColorWheel(float hue, float saturation, float value)
{
    const float sector = std::floor(hue * HueSectors);
    // Written as a negation so that a NaN hue is rejected too, before the cast to int below.
    if (!(sector >= -1 && sector <= HueSectors))
        return Color::black;
    const float fraction = hue * HueSectors - sector;
    const float low = value * (1 - saturation);
    const float falling = value * (1 - saturation * fraction);
    const float rising = value * (1 - saturation * (1 - fraction));
    // In each sector one channel is at full value, one at `low` and one moves between them. Hue
    // 0.25 at full saturation and value gives sector 1 and fraction 0.5, so {0.5, 1, 0}.
    const Color sectors[HueSectors] = {{value, rising, low},  {falling, value, low}, {low, value, rising},
                                       {low, falling, value}, {rising, low, value},  {value, low, falling}};
    // Wraps the two border sectors: hue 1 gives sector 6, which becomes 0, and -1 becomes 5.
    return sectors[(static_cast<int>(sector) + HueSectors) % HueSectors];
}

} // namespace

void Color::RGBToHSV(Color rgb, float& hue, float& saturation, float& value)
{
    // On a tie red wins over both others and green over blue.
    const int dominant = rgb.g < rgb.b && rgb.r < rgb.b ? 2 : rgb.r < rgb.g ? 1 : 0;
    const float next = rgb[(dominant + 1) % 3];
    const float previous = rgb[(dominant + 2) % 3];
    value = rgb[dominant];
    hue = saturation = 0;
    // Black returns here with hue and saturation 0, which avoids a division by zero.
    if (value == 0)
        return;

    const float spread = value - std::min(next, previous);
    saturation = spread / value;
    // Each dominant channel owns two sectors. Magenta (1, 0, 1) has red dominant, so (0 + (0 - 1)
    // / 1) / 6 = -0.167, which the next step lifts to 0.833.
    hue = (2.0f * dominant + (spread == 0 ? 0 : (next - previous) / spread)) / HueSectors;
    if (hue < 0)
        hue += 1;
}

Color Color::HSVToRGB(float hue, float saturation, float value, bool hdr)
{
    // Without saturation the hue is ignored, even one that the wheel would turn black.
    const Color color = saturation == 0 ? Color(value, value, value) : OnColorWheel(hue, saturation, value);
    return hdr ? color : Color(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b));
}

Color Color::linear() const
{
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

Color Color::gamma() const
{
    return {ToGamma(r), ToGamma(g), ToGamma(b), a};
}

std::string Color::ToString(std::string_view format) const
{
    return Format("RGBA({0}, {1}, {2}, {3})", FormatValue(r, format), FormatValue(g, format), FormatValue(b, format),
                  FormatValue(a, format));
}

float& Color::operator[](int index)
{
    // The array holds pointers to the members, so the returned reference stays valid after the
    // array is gone.
    return *std::array{&r, &g, &b, &a}.at(index);
}

bool Color::operator==(Color other) const
{
    const Vec4 difference = ToVector() - other.ToVector();
    // Alpha counts as well. The limit is a distance of 0.00001, so colours that each equal a third
    // need not equal each other.
    return glm::dot(difference, difference) < EqualBelowSquaredDistance;
}

} // namespace QuorvexFramework::Utility
