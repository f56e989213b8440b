#include "check/ContentCheck.h"
#include "engine/assets/ContentFiles.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioEnum.h"

#include <cstring>
#include <optional>

namespace Gloamrun {

namespace {

constexpr float ShortestMusicSeconds = 45;
// 40 dB below full scale: nothing a player would hear over the battle.
constexpr int SilentPeak = 327;
// Samples this close to full scale, two in a row, are where the wave was cut off.
constexpr int ClippedSample = 32440;

// The samples of a 16-bit PCM WAV file, of all its channels; none for any other file.
std::optional<std::vector<int16_t>> PcmSamples(std::string_view bytes)
{
    const auto read32 = [&bytes](size_t offset) {
        uint32_t value = 0;
        if (offset + sizeof(value) <= bytes.size())
            std::memcpy(&value, bytes.data() + offset, sizeof(value));
        return value;
    };
    constexpr size_t FileHeader = 12, ChunkHeader = 8;
    constexpr uint16_t Pcm = 1, BitsPerSample = 16;
    bool isPcm16 = false;
    for (size_t chunk = FileHeader; bytes.starts_with("RIFF") && chunk + ChunkHeader <= bytes.size();) {
        const size_t size = read32(chunk + 4);
        const std::string_view name = bytes.substr(chunk, 4);
        const size_t body = chunk + ChunkHeader;
        if (name == "fmt " && size >= 16) {
            uint16_t format = 0, bits = 0;
            std::memcpy(&format, bytes.data() + body, sizeof(format));
            std::memcpy(&bits, bytes.data() + body + 14, sizeof(bits));
            isPcm16 = format == Pcm && bits == BitsPerSample;
        } else if (name == "data" && isPcm16) {
            std::vector<int16_t> samples(std::min(size, bytes.size() - body) / sizeof(int16_t));
            std::memcpy(samples.data(), bytes.data() + body, samples.size() * sizeof(int16_t));
            return samples;
        }
        chunk = body + size + size % 2;
    }
    return std::nullopt;
}

// Empty for a sound that is fit to be heard.
std::string_view LevelFault(const std::vector<int16_t>& samples)
{
    int peak = 0;
    int clippedInARow = 0;
    for (const int16_t sample : samples) {
        const int size = std::abs(static_cast<int>(sample));
        peak = std::max(peak, size);
        clippedInARow = size >= ClippedSample ? clippedInARow + 1 : 0;
        if (clippedInARow == 2)
            return "the sound clips";
    }
    return peak < SilentPeak ? "the sound is silent" : "";
}

// Effects are checked sample by sample; music, which is compressed, by its length, for it must carry a level.
const ContentRule soundLevels([](ContentCheck& check) {
    for (const AudioEnum sound : EnumValues<AudioEnum>()) {
        const std::string name = EnumName(sound);
        const bool isMusic = name.starts_with("Music_");
        if (const ContentFile* effect = ContentFiles::Find(name, ".wav"); effect && !isMusic) {
            const std::optional<std::vector<int16_t>> samples = PcmSamples(effect->ReadAll());
            if (!samples)
                check.Report(effect->Name, name, "must be a WAV file of 16-bit samples");
            else if (const std::string_view fault = LevelFault(*samples); !fault.empty())
                check.Report(effect->Name, name, fault);
        }
        if (const ContentFile* music = ContentFiles::Find(name, ".ogg"); music && isMusic) {
            check.ReportErrorsOf([&] {
                if (AudioClip(music->ReadAll()).Length() < ShortestMusicSeconds)
                    check.Report(music->Name, name, fmt::format("music must last {} s or more", ShortestMusicSeconds));
            });
        }
    }
});

} // namespace

} // namespace Gloamrun
