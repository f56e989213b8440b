#include "engine/gfx/Picture.h"

#include "engine/core/Journal.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A surface's rows run from the top.
void* RowFromBottom(const Surface& surface, int y)
{
    return static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
}

} // namespace

Picture::Picture(Int2 size, Pixel fill) : m_Size(size), m_Pixels(static_cast<size_t>(size.x) * size.y, fill) {}

std::optional<Picture> Picture::LoadPng(const std::filesystem::path& file)
{
    const Surface stored(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface surface(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) {
        Journal::Error("Cannot read the picture {}: {}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    Picture picture({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&picture.At(0, y), RowFromBottom(surface, y), surface->w * sizeof(Pixel));
    return picture;
}

std::optional<Int2> Picture::SizeOfPng(const std::filesystem::path& file)
{
    // The signature and the start of the first chunk, followed by the width and the height.
    static constexpr char Start[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    constexpr size_t StartLength = sizeof Start - 1;

    std::array<char, StartLength + 2 * sizeof(uint32_t)> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    std::array<uint32_t, 2> stored{};
    std::memcpy(stored.data(), header.data() + StartLength, sizeof stored);
    const Int2 size(SDL_SwapBE32(stored[0]), SDL_SwapBE32(stored[1]));
    if (std::memcmp(header.data(), Start, StartLength) != 0 || size.x <= 0 || size.y <= 0) {
        Journal::Error("The picture {} is missing or is no PNG file.", file.string());
        return std::nullopt;
    }
    return size;
}

bool Picture::SavePng(const std::filesystem::path& file) const
{
    std::error_code leftToTheWrite;
    std::filesystem::create_directories(file.parent_path(), leftToTheWrite);

    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, m_Size.x, m_Size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    for (int y = 0; surface && y < m_Size.y; ++y)
        std::memcpy(RowFromBottom(surface, y), &At(0, y), m_Size.x * sizeof(Pixel));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Journal::Error("Cannot write the picture {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
