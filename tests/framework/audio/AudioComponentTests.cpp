#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/ControlMaxVolume.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

#include <cstring>

using namespace QuorvexFramework;
using namespace Testing;
using enum SoundModuleType;
using enum AudioEnum;

namespace {

class AudioComponentTest : public testing::Test {
protected:
    AudioComponent::OnPlay Collect()
    {
        return {Forever, [this](SoundAgentHelper* player) { Players.push_back(player); }};
    }

    LoggedErrors Errors;
    AudioComponent& Audio = Instantiate("Framework/Audio")->Require<AudioComponent>();
    std::vector<SoundAgentHelper*> Players;
};

TEST_F(AudioComponentTest, RequestsWaitForOneLoadOverlapAndReuseIdlePlayers)
{
    Audio.PlaySound(Sound, None, 0, Collect());
    Audio.PlayUISound(UISound_Coins, 0, Collect());
    Audio.PlayUISound(UISound_Coins, 0, Collect());
    EXPECT_TRUE(Players.empty());
    StepFrames();
    ASSERT_EQ(Players.size(), 2u);
    EXPECT_EQ(Players[1]->Object().Name, "UISound1");
    EXPECT_TRUE(Players[0]->IsPlaying() && Players[1]->IsPlaying());

    Players[0]->SetLoop(true);
    Players[0]->Stop(0);
    Audio.PlayUISound(UISound_Coins, 0, Collect());
    ASSERT_EQ(Players.size(), 3u);
    EXPECT_EQ(Players[2], Players[0]);
    StepSeconds(1);
    EXPECT_FALSE(Players[2]->IsPlaying()) << "it must not inherit the loop";
}

TEST_F(AudioComponentTest, NewMusicReplacesTheOldAndCancelsItsFadeOut)
{
    Audio.SetVolume(Music, 0.8f);
    Audio.PlaySound(Music, Music_MotherBase, 0, Collect());
    StepFrames();
    Audio.Stop(Music, 2);
    StepSeconds(1);
    SoundAgentHelper& player = *Players.at(0);
    EXPECT_NEAR(player.Volume(), 0.4f, 0.03f);

    Audio.PlaySound(Music, Music_Boss, 0.5f, Collect());
    StepFrames();
    EXPECT_EQ(Players.at(1), &player);
    EXPECT_LT(player.Volume(), 0.15f);
    StepSeconds(2);
    EXPECT_EQ(player.Volume(), 0.8f);
    EXPECT_TRUE(player.IsPlaying());

    Audio.Stop(Music, 0.5f);
    StepSeconds(0.6);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioComponentTest, TheReleasePassDropsUnusedAndBrokenClipsButNotPlayingMusic)
{
    const TemporaryContent content;
    content.Add("audio/Sound_Mud.wav", "damaged");
    Audio.PlaySound(Music, Music_Boss);
    Audio.PlaySound(Sound, Sound_GunShot);
    Audio.PlaySound(Sound, Sound_Mud);
    StepFrames(3000);
    EXPECT_EQ(Errors.Take().size(), 1u);
    EXPECT_EQ(Audio.AudioClips.size(), 3u);
    StepFrames();
    EXPECT_EQ(Audio.AudioClips.size(), 1u);
    StepFrames(3001);
    EXPECT_TRUE(Audio.AudioClips.Contains(Music_Boss));
}

TEST_F(AudioComponentTest, ASceneSourceIsCappedByItsGroupButNeverRaised)
{
    Audio.SetVolume(Sound, 0.3f);
    SceneObject& object = SceneObject::Create("Siren");
    auto& source = object.Add<AudioSource>();
    object.Add<ControlMaxVolume>();
    StepFrames();
    Audio.SetVolume(Sound, 0.8f);
    StepFrames();
    EXPECT_EQ(source.Volume, 0.3f);
    source.Volume = 1;
    StepFrames();
    EXPECT_EQ(source.Volume, 0.8f);
}

float Peak(const AudioClip& wav)
{
    constexpr size_t HeaderSize = 44;
    const std::string_view bytes = wav.Bytes().substr(HeaderSize);
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return static_cast<float>(std::max<int>(-lowest, highest)) / 32768;
}

TEST(BakedAudio, EverySoundHasAClipAndNoEffectIsSilentOrClips)
{
    for (const AudioEnum sound : EnumValues<AudioEnum>()) {
        if (sound == None)
            continue;
        SCOPED_TRACE(EnumName(sound));
        const auto clip = Assets::Require<AudioClip>(AudioKey::Value(sound));
        if (EnumName(sound).starts_with("Music_"))
            EXPECT_GE(clip->Length(), 45);
        else
            EXPECT_THAT(Peak(*clip), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.9f)));
    }
}

} // namespace
