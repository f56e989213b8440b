/*
 * Keeps a picture in memory and tracks which rows were changed. Reads and writes go through
 * Pixels(), which decodes the file while the size of m_Pixels still differs from m_Size.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/GraphicsDevice.h"

namespace Engine {

Texture::Texture(Int2 size, Filter filter, Color fill)
    : m_Size(size), m_Filter(filter), m_Pixels(size, Pixel::From(fill))
{
}

Texture::~Texture()
{
    GraphicsDevice::Forget(*this);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, Filter filter)
{
    const std::optional<Int2> size = Picture::SizeOfPng(file);
    if (!size)
        return nullptr;
    auto texture = std::make_shared<Texture>(Int2{}, filter);
    texture->m_Size = *size;
    texture->m_File = file;
    return texture;
}

Color Texture::GetPixel(int x, int y) const
{
    return Pixels().Contains(x, y) ? m_Pixels.At(x, y).ToColor() : Color::Clear();
}

void Texture::SetPixel(int x, int y, Color color)
{
    if (!Pixels().Contains(x, y))
        return;
    m_Pixels.At(x, y) = Pixel::From(color);
    // The range is half open and empty while its ends are equal: from 0 to 0, row 5 gives 5 to 6,
    // then row 2 gives 2 to 6.
    m_FirstChangedRow = m_FirstChangedRow < m_EndChangedRow ? std::min(m_FirstChangedRow, y) : y;
    m_EndChangedRow = std::max(m_EndChangedRow, y + 1);
}

Picture& Texture::Pixels() const
{
    if (m_Pixels.Size() != m_Size) {
        std::optional<Picture> decoded = Picture::LoadPng(m_File);
        // The fallback has the promised size too, so a failed decoding is not tried again.
        m_Pixels = decoded && decoded->Size() == m_Size ? std::move(*decoded) : Picture(m_Size);
    }
    return m_Pixels;
}

} // namespace Engine
