/*
 * Provides integer vector arithmetic that works component by component and returns new values. The
 * conversions to and from `Int2` are implicit, so either type can be passed where the other is
 * expected.
 */
#pragma once

#include "engine/core/Format.h"
#include "framework/Framework.h"

namespace QuorvexFramework::Utility {

// A pair of integers that converts to and from the engine's.
struct Vector2Int {
    int x = 0, y = 0;

    Vector2Int() = default;
    Vector2Int(int x, int y) : x(x), y(y) {}
    Vector2Int(Int2 vector) : x(vector.x), y(vector.y) {}
    operator Int2() const { return {x, y}; }

    // Computed in int, so the sum must not exceed 2147483647; (30000, 30000) gives 1800000000.
    int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return static_cast<float>(std::hypot(x, y)); }
    std::string ToString() const { return Format("({0}, {1})", x, y); }

    Vector2Int operator-() const { return {-x, -y}; }
    Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
    Vector2Int operator*(Vector2Int other) const { return {x * other.x, y * other.y}; }
    Vector2Int operator*(int factor) const { return {x * factor, y * factor}; }
    // Each quotient is cut toward zero: (-7, 7) / 2 gives (-3, 3). The divisor must not be 0.
    Vector2Int operator/(int divisor) const { return {x / divisor, y / divisor}; }
    friend Vector2Int operator*(int factor, Vector2Int vector) { return vector * factor; }
    bool operator==(const Vector2Int&) const = default;
};

} // namespace QuorvexFramework::Utility
