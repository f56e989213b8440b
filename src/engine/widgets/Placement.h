#pragma once

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <string_view>

namespace Engine {

class Json;
class Reader;
struct Writer;
template <class T>
struct Codec;

// How a rectangle lies in its parent's. Anchors and pivot run from (0, 0) at the bottom left to (1, 1).
struct Placement {
    Vec2 AnchorMin{0, 0};
    Vec2 AnchorMax{1, 1};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 SizeDelta{};             // The size, less the span between the anchors.
    std::array<bool, 2> IsAuto{}; // The axis takes the size of its content.
    bool IsGiven = false;         // Otherwise it fills its parent, or takes its content's length in a row or column.
    std::optional<Vec2> Position; // Only on its way from the data to the object.

    // Reads "[anchor] [x y] width height" or "fill [insets]"; docs/screens.md has examples.
    static std::optional<Placement> Parse(std::string_view text);
};

// Distances from the four edges. In data: one for all, [horizontal, vertical] or [left, bottom, right, top].
struct Insets {
    Vec2 Min{};
    Vec2 Max{};

    Vec2 Total() const { return Min + Max; }
    Box Inside(const Box& box) const { return {box.Min + Min, box.Max - Max}; }
};

template <>
struct Codec<Placement> {
    static void Read(Placement& value, const Json& json, Reader& reader);
    static Json Write(const Placement& value, Writer& writer);
};

template <>
struct Codec<Insets> {
    static void Read(Insets& value, const Json& json, Reader& reader);
    static Json Write(const Insets& value, Writer& writer);
};

} // namespace Engine
