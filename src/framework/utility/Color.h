/*
 * Defines a colour as four plain floats that convert implicitly to and from the engine's colour,
 * so either can be passed where the other is expected. The arithmetic operators go through `Vec4`
 * and treat alpha like any other channel, while the named `Multiplied` methods change either the
 * colour or the alpha alone. Nothing is clamped except by `Lerp` and by `HSVToRGB` without `hdr`.
 */
#pragma once

#include "framework/Framework.h"

#include <string>
#include <string_view>

namespace QuorvexFramework::Utility {

// A colour with the arithmetic and conversions that the engine's plain one lacks. Channels may exceed 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    // Only declared here, because the type is still incomplete; the constants are defined below
    // the struct.
    static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

    // A default colour is fully transparent, whereas one built from three channels is opaque.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr Color(Engine::Color color) : Color(color.R, color.G, color.B, color.A) {}
    // Explicit, so that a vector never turns into a colour unnoticed.
    explicit Color(Vec4 channels) : Color(channels.x, channels.y, channels.z, channels.w) {}
    constexpr operator Engine::Color() const { return {r, g, b, a}; }
    Vec4 ToVector() const { return {r, g, b, a}; }

    // A `t` of 1.5 gives `to`; `LerpUnclamped` would go half the distance beyond it.
    static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
    static Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

    // Hue and saturation run from 0 to 1. Without `hdr` the channels are clamped to that range too.
    static void RGBToHSV(Color rgb, float& hue, float& saturation, float& value);
    // The result is always opaque, as HSV carries no alpha. With `hdr`, a value of 2 gives
    // channels of up to 2.
    static Color HSVToRGB(float hue, float saturation, float value, bool hdr = true);

    // Keeps alpha, unlike `operator*`: half of opaque white is opaque grey here but half
    // transparent there.
    Color RGBMultiplied(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    Color RGBMultiplied(Color factor) const { return {r * factor.r, g * factor.g, b * factor.b, a}; }
    Color AlphaMultiplied(float factor) const { return {r, g, b, a * factor}; }

    // The weights add up to 1, so white gives 1 and a grey gives its own level. Alpha plays no
    // part.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return std::max({r, g, b}); }
    // From sRGB to linear light, and back.
    Color linear() const;
    Color gamma() const;

    std::string ToString(std::string_view format = "F3") const;

    // Throws std::out_of_range unless the index is 0 to 3.
    float& operator[](int index);
    // Indexes a copy, which is not const and therefore selects the overload above instead of
    // calling this one again.
    float operator[](int index) const { return Color(*this)[index]; }

    // `Equals` is exact, while == forgives rounding.
    bool Equals(Color other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
    bool operator==(Color other) const;

    Color operator+(Color other) const { return Color(ToVector() + other.ToVector()); }
    Color operator-(Color other) const { return Color(ToVector() - other.ToVector()); }
    Color operator*(Color other) const { return Color(ToVector() * other.ToVector()); }
    // Scales alpha too.
    Color operator*(float factor) const { return Color(ToVector() * factor); }
    Color operator/(float divisor) const { return Color(ToVector() / divisor); }
    friend Color operator*(float factor, Color color) { return color * factor; }
};

inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::black{0, 0, 0};
// Not the pure mix of red and green: (1, 1, 0) compares unequal to it.
inline constexpr Color Color::yellow{1, 0.9215686f, 0.01568628f};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::grey = gray;
// Has alpha 0, so it differs from `black` although their other channels agree.
inline constexpr Color Color::clear{};

} // namespace QuorvexFramework::Utility
