#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

// GLM leaves `Vec2 v;` uninitialized: give every field and local an initializer, `Vec2 v{}` at least.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Does not clamp `t`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

inline int FloorToInt(float value)
{
    const int truncated = static_cast<int>(value);
    return truncated - (static_cast<float>(truncated) > value);
}

inline float LengthSquared(Vec2 vector)
{
    return vector.x * vector.x + vector.y * vector.y;
}

inline float DistanceSquared(Vec2 a, Vec2 b)
{
    return LengthSquared(a - b);
}

// Gives zero for a vector too short to have a direction.
inline Vec2 NormalizeOrZero(Vec2 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2{};
}

// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float R = 0, G = 0, B = 0, A = 0;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

// An axis-aligned rectangle, y up.
struct Box {
    Vec2 Min{};
    Vec2 Max{};

    static Box FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 point) const
    {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    bool Overlaps(const Box& other) const
    {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    bool operator==(const Box&) const = default;
};

// A placement in the plane: where the two axes and the origin of a local space end up.
struct Affine {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin{};

    // Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale)
    {
        const float cos = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
        const float sin = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    Vec2 Vector(Vec2 local) const { return AxisX * local.x + AxisY * local.y; }
    Vec2 Point(Vec2 local) const { return Origin + Vector(local); }

    // A placement that flattens the plane has no inverse; it gives one that maps everything to zero.
    Affine Inverse() const
    {
        const float determinant = AxisX.x * AxisY.y - AxisX.y * AxisY.x;
        const float factor = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2{AxisY.y, -AxisX.y} * factor, Vec2{-AxisY.x, AxisX.x} * factor, {}};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }

    Affine operator*(const Affine& inner) const
    {
        return {Vector(inner.AxisX), Vector(inner.AxisY), Point(inner.Origin)};
    }
    bool operator==(const Affine&) const = default;
};

} // namespace Engine
