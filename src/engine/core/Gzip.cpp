/*
 * Packs and unpacks gzip data with zlib, whole or piece by piece. The one-call functions feed
 * their whole text as the last piece to a short-lived stream, so both ways share one loop, one
 * size check and one set of errors. The codec carries its progress from one piece to the next.
 */
#include "engine/core/Gzip.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace Engine::Gzip {
namespace {

// Adding 16 makes zlib use the gzip header and trailer instead of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;
constexpr size_t ChunkSize = 4096;

} // namespace

struct Stream::State {
    bool Compressing;
    size_t SizeLimit;
    bool Ended = false;
    z_stream Codec{};
};

Stream::Stream(bool compressing, int level, size_t sizeLimit) : m_State(new State{compressing, sizeLimit})
{
    z_stream& codec = m_State->Codec;
    const int result = compressing
                           ? deflateInit2(&codec, level, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY)
                           : inflateInit2(&codec, GzipWindowBits);
    if (result != Z_OK)
        throw std::runtime_error(fmt::format("Cannot start a gzip stream: {}.", zError(result)));
}

Stream::~Stream()
{
    (m_State->Compressing ? deflateEnd : inflateEnd)(&m_State->Codec);
}

Stream Stream::Compressing(int level)
{
    return {true, level, SIZE_MAX};
}

Stream Stream::Decompressing(size_t sizeLimit)
{
    return {false, 0, sizeLimit};
}

std::string Stream::Feed(std::string_view piece, bool isLast)
{
    z_stream& codec = m_State->Codec;
    codec.next_in = reinterpret_cast<const Bytef*>(piece.data());
    codec.avail_in = static_cast<uInt>(piece.size());

    std::string output;
    std::array<char, ChunkSize> chunk;
    // A full chunk may mean that more output is waiting, so the loop goes on until zlib leaves
    // room in one.
    for (bool more = !m_State->Ended; more; more = !m_State->Ended && codec.avail_out == 0) {
        codec.next_out = reinterpret_cast<Bytef*>(chunk.data());
        codec.avail_out = ChunkSize;
        const int result =
            m_State->Compressing ? deflate(&codec, isLast ? Z_FINISH : Z_NO_FLUSH) : inflate(&codec, Z_NO_FLUSH);
        // Z_BUF_ERROR only says that no progress was possible, as when exactly 4096 bytes came out
        // and the next round finds nothing left.
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            throw std::runtime_error(fmt::format("Damaged gzip stream: {}.", codec.msg ? codec.msg : zError(result)));
        // The total spans all pieces and is checked before the chunk is kept: with a limit of
        // 5000, a second full chunk makes 8192 and throws.
        if (codec.total_out > m_State->SizeLimit)
            throw std::runtime_error(fmt::format("The gzip stream holds more than {} bytes.", m_State->SizeLimit));
        output.append(chunk.data(), ChunkSize - codec.avail_out);
        m_State->Ended = result == Z_STREAM_END;
    }
    // Unpacking empty input ends up here too, since no end marker was seen.
    if (isLast && !m_State->Ended)
        throw std::runtime_error("The gzip stream is cut short.");
    return output;
}

bool Stream::HasEnded() const
{
    return m_State->Ended;
}

std::string Compress(std::string_view bytes, int level)
{
    return Stream::Compressing(level).Feed(bytes, true);
}

std::string Decompress(std::string_view bytes, size_t sizeLimit)
{
    return Stream::Decompressing(sizeLimit).Feed(bytes, true);
}

} // namespace Engine::Gzip
