/*
 * Plays clips through AudioSource, with and without an AudioDevice, and checks what IsPlaying
 * reports. NewSource gives each sound a scene object of its own, and StepSeconds lets time pass
 * between the checks. The last test reads the error logged for a broken file.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;

namespace {

AudioSource& NewSource(const std::string& address)
{
    auto& source = SceneObject::Create("Source").Add<AudioSource>();
    source.Clip = Assets::Require<AudioClip>(address);
    return source;
}

TEST(AudioSource, KeepsTimeWithoutADevice)
{
    AudioSource& source = NewSource("UISound_InputText");
    ASSERT_NEAR(source.Clip->Length(), 1.1f, 1e-3);
    source.Play();
    // The clip lasts 1.1 seconds: 0.5 here and 0.5 after the pause stop short of its end, and the
    // last 0.2 passes it. The three paused seconds must not count.
    StepSeconds(0.5);
    source.Pause();
    StepSeconds(3);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    StepSeconds(0.5);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Loop = true;
    StepSeconds(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, PlaysMusicAndMoreEffectsThanThereAreChannelsOnADevice)
{
    // SDL looks for the driver's name when audio is opened, so this has to come before the
    // AudioDevice.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const LoggedErrors errors;
    const AudioDevice device;
    NewSource("Music_Boss").Play();
    NewSource("Music_MotherBase").Play();
    for (int i = 0; i < 120; ++i)
        NewSource("Sound_GunShot").Play();
    StepSeconds(1);
    // Of the 122 sources started, just two still play after a second.
    EXPECT_EQ(std::ranges::count_if(SceneObject::FindAllOfType<AudioSource>(), &AudioSource::IsPlaying), 2);
}

TEST(AudioClip, ADamagedFileIsAnErrorThatNamesIt)
{
    const TemporaryContent content;
    content.Add("audio/Cut.wav", "RIFF....WAVEfmt ");
    LoggedErrors errors;
    EXPECT_FALSE(Assets::Load<AudioClip>("Cut"));
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("audio/Cut.wav")));
}

} // namespace
