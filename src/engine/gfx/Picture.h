#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

// A colour in four bytes, with straight alpha.
struct Pixel {
    uint8_t R = 0, G = 0, B = 0, A = 0;

    static constexpr Pixel From(Color color)
    {
        const auto toByte = [](float value) {
            return static_cast<uint8_t>(value > 0 ? Clamp01(value) * 255 + 0.5f : 0);
        };
        return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(R, G, B, A); }
    bool operator==(const Pixel&) const = default;
};

// Pixels in main memory, row by row from the bottom.
class Picture {
public:
    Picture() = default;
    explicit Picture(Int2 size, Pixel fill = {});

    // These log an error that names the file when they fail.
    static std::optional<Picture> LoadPng(const std::filesystem::path& file);
    static std::optional<Int2> SizeOfPng(const std::filesystem::path& file);
    bool SavePng(const std::filesystem::path& file) const;

    Int2 Size() const { return m_Size; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Size.x && y < m_Size.y; }
    Pixel& At(int x, int y) { return m_Pixels[y * m_Size.x + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[y * m_Size.x + x]; }

private:
    Int2 m_Size{};
    std::vector<Pixel> m_Pixels;
};

} // namespace Engine
