/*
 * Loads a sound file whole and works out its length from its headers, without decoding any sound.
 * `LoadAsset` picks the file, and the constructor tells the format by the first bytes and calls
 * the matching parser. The members are initialised in the order of their declaration, and each
 * initialiser reads the ones before it, so that order must stay.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/ContentFiles.h"

#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

constexpr std::string_view OggPage = "OggS";

template <class T>
T ReadAt(std::string_view bytes, size_t offset)
{
    if (offset + sizeof(T) > bytes.size())
        throw DataError("the sound file is cut short");
    T value;
    // Copied because a value inside the file need not be aligned for its type.
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

float WavSeconds(std::string_view bytes)
{
    constexpr size_t FileHeader = 12, ChunkHeader = 8, ByteRateOffset = 8;
    uint32_t bytesPerSecond = 0;
    for (size_t chunk = FileHeader; bytes.starts_with("RIFF") && chunk < bytes.size();) {
        const size_t size = ReadAt<uint32_t>(bytes, chunk + 4);
        const std::string_view name = bytes.substr(chunk, 4);
        if (name == "fmt ")
            bytesPerSecond = ReadAt<uint32_t>(bytes, chunk + ChunkHeader + ByteRateOffset);
        else if (name == "data" && bytesPerSecond > 0)
            return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
        // Chunks are padded to even sizes: after one of 5 bytes the next starts 8 + 5 + 1 = 14
        // further on.
        chunk += ChunkHeader + size + size % 2;
    }
    throw DataError("not a WAV or Ogg Vorbis file");
}

// Each page says how many samples lie before its end, so the last one gives the length.
float OggSeconds(std::string_view bytes)
{
    constexpr size_t SampleRateOffset = 12, SampleCountOffset = 6;
    // The rate follows this 7-byte signature, a 4-byte version and a 1-byte channel count, hence
    // offset 12.
    const size_t header = bytes.find("\x01vorbis");
    const uint32_t rate = header == bytes.npos ? 0 : ReadAt<uint32_t>(bytes, header + SampleRateOffset);
    if (rate == 0)
        throw DataError("the Ogg file holds no Vorbis sound");
    // The constructor sends only bytes that begin with a page here, so `rfind` always finds one.
    const auto samples = ReadAt<uint64_t>(bytes, bytes.rfind(OggPage) + SampleCountOffset);
    return static_cast<float>(samples) / static_cast<float>(rate);
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& address)
{
    // When both formats exist at one address, the Ogg file wins.
    const ContentFile* music = ContentFiles::Find(address, ".ogg");
    const ContentFile& file = music ? *music : ContentFiles::Require(address, ".wav");
    try {
        return std::make_shared<AudioClip>(file.ReadAll());
    } catch (const DataError& error) {
        throw DataError(file.Name + ": " + error.what());
    }
}

// The length is read from the headers because sounds must last as long without a device to decode them for.
AudioClip::AudioClip(std::string bytes)
    : m_Bytes(std::move(bytes)),
      m_IsStreamed(m_Bytes.starts_with(OggPage)),
      m_Length(m_IsStreamed ? OggSeconds(m_Bytes) : WavSeconds(m_Bytes))
{
}

} // namespace Engine
