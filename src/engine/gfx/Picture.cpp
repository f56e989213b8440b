/*
 * Moves pixels between PNG files and main memory by way of SDL surfaces. SDL's rows run from the
 * top and a picture's from the bottom, so loading and saving both copy row by row through
 * `RowFromBottom`. Loading first converts the file's format to bytes in the order R, G, B, A,
 * which is the layout of `Pixel`. Saving encodes into a string through `MemoryStream` and hands
 * over the bytes only once they are complete. `SizeOfPng` reads just the header and decodes
 * nothing.
 */
#include "engine/gfx/Picture.h"

#include "engine/core/Files.h"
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
    // Steps by `pitch`, since SDL may pad its rows. With a height of 3, y = 0 gives the row that
    // starts at 2 * pitch, the last one stored.
    return static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
}

// What a memory stream works on: the caller's string, held by reference and so bound to outlive
// the stream, and the offset of the next write.
struct StreamPlace {
    std::string& Bytes;
    Sint64 At = 0;
};

StreamPlace& PlaceOf(SDL_RWops* stream)
{
    return *static_cast<StreamPlace*>(stream->hidden.unknown.data1);
}

// A stream that writes into `bytes`, which it grows as need be, and frees itself when it is closed.
SDL_RWops* MemoryStream(std::string& bytes)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->hidden.unknown.data1 = new StreamPlace{bytes};
    stream->size = [](SDL_RWops* context) -> Sint64 { return std::ssize(PlaceOf(context).Bytes); };
    stream->seek = [](SDL_RWops* context, Sint64 offset, int whence) -> Sint64 {
        StreamPlace& at = PlaceOf(context);
        const Sint64 origin = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? at.At : std::ssize(at.Bytes);
        // A seek past the end changes no bytes; the next write grows the string and zeros fill the
        // gap. `SDL_SetError` returns -1, the result of a failed seek.
        return origin + offset < 0 ? SDL_SetError("Cannot seek before the start") : (at.At = origin + offset);
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
        StreamPlace& at = PlaceOf(context);
        const size_t length = size * count;
        // Grows only, so a write inside the existing bytes replaces them. With 10 bytes and `At`
        // at 8, writing 4 makes 12.
        if (at.Bytes.size() < at.At + length)
            at.Bytes.resize(at.At + length);
        std::memcpy(at.Bytes.data() + at.At, data, length);
        at.At += static_cast<Sint64>(length);
        // SDL expects the number of objects here, not of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* context) {
        delete &PlaceOf(context);
        SDL_FreeRW(context);
        return 0;
    };
    return stream;
}

} // namespace

Picture::Picture(Int2 size, Pixel fill) : m_Size(size), m_Pixels(static_cast<size_t>(size.x) * size.y, fill) {}

std::optional<Picture> Picture::LoadPng(const std::filesystem::path& file)
{
    const Surface stored(IMG_Load(file.c_str()), SDL_FreeSurface);
    // A failed load skips the conversion, so one check of `surface` catches both failures.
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
    // Leaves out the zero that ends the literal: 8 bytes of signature, 4 of chunk length and 4 of
    // chunk type make 16.
    constexpr size_t StartLength = sizeof Start - 1;

    // Starts as zeros, so a file that cannot be opened fails the comparison below without a test
    // of the stream.
    std::array<char, StartLength + 2 * sizeof(uint32_t)> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    std::array<uint32_t, 2> stored{};
    std::memcpy(stored.data(), header.data() + StartLength, sizeof stored);
    // PNG stores numbers with the highest byte first: 00 00 01 00 is 256. Values too large for an
    // int turn negative and are refused together with zero.
    const Int2 size(SDL_SwapBE32(stored[0]), SDL_SwapBE32(stored[1]));
    if (std::memcmp(header.data(), Start, StartLength) != 0 || size.x <= 0 || size.y <= 0) {
        Journal::Error("The picture {} is missing or is no PNG file.", file.string());
        return std::nullopt;
    }
    return size;
}

bool Picture::SavePng(const std::filesystem::path& file) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, m_Size.x, m_Size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    for (int y = 0; surface && y < m_Size.y; ++y)
        std::memcpy(RowFromBottom(surface, y), &At(0, y), m_Size.x * sizeof(Pixel));
    // Made in memory and then written as every file of the game is, which follows no link planted in its place.
    std::string png;
    // The stream is made only when there is a surface to save. The 1 has SDL close it afterwards,
    // which frees the stream and its `StreamPlace` but leaves `png` filled.
    if (!surface || IMG_SavePNG_RW(surface.get(), MemoryStream(png), 1) != 0) {
        Journal::Error("Cannot write the picture {}: {}", file.string(), SDL_GetError());
        return false;
    }
    try {
        Files::WriteAtomically(file, png);
    } catch (const std::filesystem::filesystem_error& error) {
        Journal::Error("Cannot write the picture {}: {}", file.string(), error.what());
        return false;
    }
    return true;
}

} // namespace Engine
