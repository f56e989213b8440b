/*
 * Checks that faults in sprites, particles, animations and sound are found. Faults that fit in a
 * small extra file go through the shared BrokenContentTest. The others need the game's own file
 * with one change, or a binary sound, so a Fault holds a function that makes the file when its
 * test runs. FaultyContent then lays that file over the content, runs the whole check and looks
 * for the finding among the results.
 */
#include "check/BrokenContent.h"
#include "check/ContentCheck.h"
#include "engine/assets/ContentFiles.h"
#include "engine/data/Json.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

namespace Testing {
namespace {

using Engine::ContentFiles;
using Engine::Json;

// Each text holds one entry with one wrong field, and the finding names that field by its path
// from the root of the file.
const BrokenContent Cases[] = {
    {"config/Common/StaticUnitDatabase/zz.json", R"({"TreeUnitDataConfigs": [{"Sprite": "Icons/close"}]})",
     "TreeUnitDataConfigs[0].Sprite: must be in the atlas World"},
    {"config/Common/DOTSParticleDatabase/zz.json", R"({"SpriteSheetParticle": [{"Id": 49, "LifeTime": 2}]})",
     "SpriteSheetParticle[0].LifeTime: must be -1"},
};

INSTANTIATE_TEST_SUITE_P(Presentation, BrokenContentTest, testing::ValuesIn(Cases));

// The game's own file, changed, to be laid over it.
std::string Changed(const std::string& address, const std::function<void(Json&)>& change)
{
    // This must run before the changed file is added at the same address, or it would read the
    // change instead of the game's own data.
    Json data = ContentFiles::Require(address, ".json").ReadJson();
    change(data);
    return data.ToText();
}

// One second of a mono 16-bit WAV file, each sample made by `wave`.
std::string Wav(const std::function<int16_t(int)>& wave)
{
    constexpr uint32_t Rate = 44100;
    std::vector<int16_t> samples(Rate);
    for (int index = 0; index < std::ssize(samples); ++index)
        samples[index] = wave(index);
    const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof(value)); };
    // 44100 samples of two bytes make 88200 bytes.
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    // The RIFF size counts what follows its own field: 4 bytes for WAVE, 24 for the fmt chunk and
    // 8 for the data header make 36, plus the samples. The fmt fields are PCM, one channel, the
    // rate, bytes per second, bytes per frame and bits per sample. Each must keep its exact width,
    // which is why the literals carry a type.
    return "RIFF" + bytes(36 + dataSize) + "WAVEfmt " + bytes(uint32_t{16}) + bytes(uint16_t{1}) + bytes(uint16_t{1}) +
           bytes(Rate) + bytes(Rate * 2) + bytes(uint16_t{2}) + bytes(uint16_t{16}) + "data" + bytes(dataSize) +
           std::string(reinterpret_cast<const char*>(samples.data()), dataSize);
}

// Just what the length is read from: a page that ends after ten seconds, and the Vorbis header.
std::string TenSecondOgg()
{
    const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof(value)); };
    // 441000 samples at 44100 a second are ten seconds. The two zero bytes stand for the version
    // and flags of the page, and the five for the version and channel count of the header, so that
    // the numbers land at their right offsets. Strings built from a count keep their zero bytes,
    // which a plain literal would end at.
    return "OggS" + std::string(2, '\0') + bytes(uint64_t{441000}) + std::string("\x01vorbis", 7) +
           std::string(5, '\0') + bytes(uint32_t{44100});
}

// A file made when the test runs, for one that is the game's own changed, or one that is not text.
struct Fault {
    std::string File;
    std::function<std::string()> Text;
    std::string Finding;

    // googletest prints a parameter through this operator, so a failing case shows its finding
    // rather than raw bytes.
    friend std::ostream& operator<<(std::ostream& stream, const Fault& fault) { return stream << fault.Finding; }
};

class FaultyContent : public testing::TestWithParam<Fault> {};

TEST_P(FaultyContent, IsFound)
{
    const TemporaryContent content;
    // The text is made before Add is entered, so a function that reads the game's file still finds
    // it unchanged.
    content.Add(GetParam().File, GetParam().Text());
    // The check may report more than one finding for a fault; it is enough that one of them
    // contains the expected text.
    EXPECT_THAT(Gloamrun::ContentCheck::Run(), testing::Contains(testing::HasSubstr(GetParam().Finding)));
}

std::function<std::string()> SpriteSheet(std::function<void(Json&)> change)
{
    // The change is captured by value, because the parameter is gone by the time the test calls
    // the function.
    return [change] { return Changed("Common/SpriteSheetDatabase", change); };
}

// Returns a reference into the sheet, so an edit made through it changes the document that is
// written out.
Json& FirstAnimations(Json& sheet)
{
    return sheet.Edit("SpriteSheetAnimators").EditItems()[0].Edit("Animations");
}

// The noise runs from -3 to 3, too faint to count as sound. The square wave swaps between 32767
// and -32767 every 50 samples, at the limit of 16 bits. The ten seconds of the ogg fall short of
// the 45 that music needs.
const Fault Faults[] = {
    {"config/Common/SpriteSheetDatabase.json", SpriteSheet([](Json& data) { data.Edit("EmojiSprite").Take("help"); }),
     "EmojiSprite.help: must not be empty"},
    {"config/Common/SpriteSheetDatabase.json",
     SpriteSheet([](Json& data) { FirstAnimations(data).EditItems().resize(3); }), "\"zombie\" needs 4 animations"},
    {"config/Common/SpriteSheetDatabase.json", SpriteSheet([](Json& data) {
         // Just the third frame of the second animation is swapped, for a sprite whose size
         // differs from the rest.
         FirstAnimations(data).EditItems()[1].Edit("SpriteAnimationData").Edit("Sprites").EditItems()[2] =
             "World/zombie_dead_5";
     }),
     "zombie Move: the frames must be of one size"},
    {"config/Common/DOTSParticleDatabase.json",
     [] {
         return Changed("Common/DOTSParticleDatabase",
                        [](Json& data) { data.Edit("SpriteSheetParticle").EditItems().pop_back(); });
     },
     "SpriteSheetParticle: must hold exactly the 72 particles"},
    {"config/Common/AnimationDatabase.json",
     [] {
         return Changed("Common/AnimationDatabase", [](Json& data) {
             // A value of 90 is a right angle in degrees, but far more than a full turn in
             // radians.
             data.Edit("SpearAttackAnimationData").Edit("Rotation").EditItems()[0] = Json::Array{0, 0, 90};
         });
     },
     "SpearAttackAnimationData.Rotation: must be in radians"},
    {"audio/Sound_GunShot.wav", [] { return Wav([](int index) { return static_cast<int16_t>(index % 7 - 3); }); },
     "Sound_GunShot: the sound is silent"},
    {"audio/Sound_Punch1.wav",
     [] { return Wav([](int index) { return static_cast<int16_t>(index % 100 < 50 ? 32767 : -32767); }); },
     "Sound_Punch1: the sound clips"},
    {"audio/Music_Boss.ogg", TenSecondOgg, "Music_Boss: music must last 45 s or more"},
};

INSTANTIATE_TEST_SUITE_P(Presentation, FaultyContent, testing::ValuesIn(Faults));

} // namespace
} // namespace Testing
