#pragma once

#include "engine/gfx/Picture.h"

#include <filesystem>
#include <memory>

namespace Engine {

enum class Filter { Nearest, Smooth };

// A picture to draw with; texture coordinates run from (0, 0) at the bottom left to (1, 1) and are clamped. A file is
// decoded, and pixels go to the graphics device, only once they are needed, so a run that draws nothing pays nothing.
class Texture {
public:
    Texture(Int2 size, Filter filter, Color fill = Color::Clear());
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Logs an error and gives null for a file that is missing or no PNG.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, Filter filter);

    Int2 Size() const { return m_Size; }

    // Outside the texture, reading gives a clear pixel and writing does nothing. A change shows when next drawn.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

private:
    friend class GraphicsDevice;

    Picture& Pixels() const;

    Int2 m_Size{};
    Filter m_Filter;
    std::filesystem::path m_File;
    mutable Picture m_Pixels;
    mutable int m_FirstChangedRow = 0;
    mutable int m_EndChangedRow = 0;
};

} // namespace Engine
