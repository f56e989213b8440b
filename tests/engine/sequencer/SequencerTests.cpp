/*
 * Plays sequences written in JSON and checks when their clips start and stop. The first test uses
 * NoteClip, which writes into Notes, to check the order alone; the second uses the engine's own
 * clips and looks at their effect on the scene. Make builds the Sequencer and has its Stopped
 * signal write to the same list.
 */
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Viewpoint.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/sequencer/Sequencer.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

std::vector<std::string> Notes;

// Writes "+" and its name on starting and "-" on stopping. The JSON key is "Note", without the
// ending Clip, and its value fills Name.
class NoteClip : public SequenceClip {
public:
    std::string Name;
    FIELDS_AFTER(SequenceClip, Name)

private:
    void OnStart() override { Notes.push_back("+" + Name); }
    void OnStop() override { Notes.push_back("-" + Name); }
};

Sequencer& Make(std::string_view text)
{
    auto& sequencer = Template::FromData(Json::Parse(text), "test")->Instantiate().Require<Sequencer>();
    sequencer.Stopped.Add(Forever, [] { Notes.push_back("stopped"); });
    return sequencer;
}

REGISTER_TYPES(NoteClip);

TEST(Sequencer, ClipsStartAndStopInOrderAlsoWhenPausedOrSkipped)
{
    Notes.clear(); // by a run of this test before, in the same process
    const LoggedErrors errors;
    Sequencer& sequencer = Make(R"({"Sequencer": {"Tracks": {
        "Lines": [{"Note": "a", "Length": 1}, {"Note": "b", "Length": 1}],
        "Cues": [{"Note": "instant", "At": 0.51}]}}})");
    sequencer.Play();
    StepSeconds(2.1);
    // "b" has no At and so follows "a": they run from 0 to 1 and from 1 to 2. The clip at 0.51 has
    // no length, yet it is started and stopped while "a" runs.
    EXPECT_THAT(Notes, ElementsAre("+a", "+instant", "-instant", "-a", "+b", "-b", "stopped"));

    Notes.clear();
    sequencer.Play();
    sequencer.Pause();
    StepSeconds(3);
    sequencer.Play();
    sequencer.Stop();
    sequencer.Stop();
    StepSeconds(3);
    // A pause stops the running clip and playing on starts it again, but only Stop is reported as
    // "stopped". The second Stop finds nothing to stop and adds nothing.
    EXPECT_THAT(Notes, ElementsAre("+a", "-a", "+a", "-a", "stopped"));
}

TEST(Sequencer, StockClipsDriveTheSceneAndADanglingReferenceDoesNotHoldItUp)
{
    LoggedErrors errors;
    SceneObject& van = SceneObject::Create("Van");
    Sequencer& sequencer = Make(R"({"Children": [{"Name": "Shot", "Viewpoint": {}}], "Sequencer": {"Tracks": {
        "Van": [{"Activation": "Van", "At": 1, "Length": 2}],
        "Drive": [{"Animation": {"X": [[0, 0], [2, 10]]}, "Target": "Van", "At": 1}],
        "Camera": [{"Camera": "Shot", "At": 1, "Length": 2}],
        "Horn": [{"Sound": "UISound_ShipHorn", "At": 1}],
        "Broken": [{"Activation": "Nowhere", "Length": 1}]}}})");
    sequencer.Play();
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("Nowhere")));
    // Van is hidden as soon as the sequence plays, because its Activation clip only begins at 1.
    EXPECT_FALSE(van.IsActive());
    EXPECT_FALSE(Viewpoint::Live());

    StepSeconds(2);
    const auto& horn = *sequencer.Object().GetInChildren<AudioSource>();
    EXPECT_TRUE(van.IsActive() && Viewpoint::Live() && horn.IsPlaying());
    // At 2 seconds the animation is one second into its two, halfway from 0 to 10.
    EXPECT_NEAR(van.Position().x, 5, 0.01);
    sequencer.Stop();
    EXPECT_FALSE(van.IsActive() || Viewpoint::Live() || horn.IsPlaying());
}

} // namespace
