#pragma once

#include <memory>
#include <string>
#include <string_view>

// The gzip container of RFC 1952. A damaged, cut or oversized stream throws std::runtime_error.
namespace Engine::Gzip {

inline constexpr int DefaultLevel = 6;
inline constexpr int BestLevel = 9;

std::string Compress(std::string_view bytes, int level = DefaultLevel);

// A few kilobytes can unpack to gigabytes, so the caller says how much it is prepared to hold.
std::string Decompress(std::string_view bytes, size_t sizeLimit);

// Packs or unpacks one stream piece by piece.
class Stream {
public:
    static Stream Compressing(int level);
    static Stream Decompressing(size_t sizeLimit);
    ~Stream();

    // Gives the output that this piece of the input completes. Input behind the end of a packed stream is ignored.
    std::string Feed(std::string_view piece, bool isLast);
    bool HasEnded() const;

private:
    struct State;
    Stream(bool compressing, int level, size_t sizeLimit);

    std::unique_ptr<State> m_State;
};

} // namespace Engine::Gzip
