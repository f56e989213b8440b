/*
 * Steps the frame loop by hand and compares tweens, sequences and the Animator with values worked
 * out in advance. Callbacks write into Notes, so one comparison covers both which of them ran and
 * in what order. The Typewriter, Curve and SmoothDamp tests at the end call their functions
 * directly and need neither frames nor the fixture.
 */
#include "engine/data/Fields.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Curve.h"
#include "engine/motion/SmoothDamp.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/Typewriter.h"
#include "engine/motion/WidgetTweens.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

class MotionTest : public testing::Test {
protected:
    // Steps of a tenth of a second let the tests count time in whole steps: RunTenths(4) is 0.4
    // seconds.
    static void RunTenths(int count)
    {
        for (int i = 0; i < count; ++i)
            FrameLoop::Step(0.1f);
    }

    // Writes nothing itself; the text is added when the returned callback runs. The callback holds
    // the fixture's address, so it must not run after the test has ended.
    Callback<> Note(std::string text)
    {
        return {Forever, [this, text] { Notes.push_back(text); }};
    }

    Testing::LoggedErrors Errors;
    Handle<SceneObject> Object = SceneObject::Create("Object");
    std::vector<std::string> Notes;
};

// The scale is set to 17 during the delay, and the tween must start from there. At 0.5 seconds it
// is 0.3 into its 0.6, so InQuart gives 0.5^4 = 0.0625 and the scale is 17 - 16 * 0.0625 = 16. It
// lands at 0.2 + 0.6 = 0.8 seconds, the eighth step.
TEST_F(MotionTest, ATweenStartsFromTheValueAtTheEndOfItsDelayAndLandsOnTime)
{
    int steps = 0;
    Tweens::Scale(Object, 1, 0.6f)
        .Eased(Ease::InQuart)
        .Delayed(0.2f)
        .OnStart(Note("start"))
        .OnStep(Forever, [&] { ++steps; })
        .OnEnd(Note("end"));
    RunTenths(1);
    Object->SetLocalScale(17);
    EXPECT_THAT(Notes, ElementsAre());
    RunTenths(4);
    EXPECT_NEAR(Object->LocalScale().x, 16, 1e-3);
    RunTenths(3);
    EXPECT_EQ(Object->LocalScale(), Vec2(1));
    EXPECT_THAT(Notes, ElementsAre("start", "end"));
    EXPECT_EQ(steps, 7); // From the end of the delay, where it shows its start, to its end.
}

TEST_F(MotionTest, EachWayOfEndingRunsTheRightCallbacks)
{
    // The one number serves as both target and duration, so a position of 7 shows that the third
    // tween was taken to its end.
    const auto move = [&](float seconds, std::string note) {
        return Tweens::MoveLocalX(Object, seconds, seconds).OnEnd(Note(note));
    };
    move(0, "instant");
    // Kill ends a tween without OnEnd, and so does the loss of its object further down; completing
    // it does run OnEnd.
    move(5, "killed").Kill();
    RunTenths(1);
    move(7, "completed");
    Tweens::CompleteAll(Object);
    EXPECT_EQ(Object->LocalPosition().x, 7);

    const Tween orphan = move(1, "orphan");
    Object->Destroy();
    RunTenths(20);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_THAT(Notes, ElementsAre("instant", "completed"));
}

TEST_F(MotionTest, PausedAndManualTweensIgnoreFrames)
{
    const Tween paused = Tweens::MoveLocalX(Object, 1, 0.1f).Pause();
    Tweens::MoveLocalY(Object, 10, 1).Eased(Ease::Linear).OnClock(TweenClock::Manual);
    RunTenths(3);
    // Half of the manual tween's second gives y = 5. The three frames before it moved neither
    // tween, as one is paused and the other listens only to StepManual.
    Tweens::StepManual(0.5f);
    EXPECT_EQ(Object->Offset(), Vec2(0, 5));
    paused.Play();
    RunTenths(1);
    EXPECT_EQ(Object->Offset(), Vec2(1, 5));
}

TEST_F(MotionTest, LoopsAndSequencesKeepTheirOrder)
{
    std::vector<int> values;
    // Way out and way back count as one loop each, so two loops of 0.2 seconds give 5, 10 and then
    // 5, 0.
    Tweens::Value(Object, 0, 10, 0.2f, [&](int value) { values.push_back(value); })
        .Eased(Ease::Linear)
        .Looped(2, LoopMode::BackAndForth);
    // With runs beside the step before it: "scaled" comes at 0.1 and "moved" at 0.2. The wait ends
    // at 0.3 with "called", so two rounds fill the six steps exactly, and "end" comes once, after
    // the last round.
    TweenSequence(Object)
        .Then(Tweens::MoveLocalX(Object, 4, 0.2f).OnEnd(Note("moved")))
        .With(Tweens::Scale(Object, 2, 0.1f).OnEnd(Note("scaled")))
        .ThenWait(0.1f)
        .ThenCall(Note("called"))
        .Looped(2)
        .OnEnd(Note("end"));
    RunTenths(6);
    EXPECT_THAT(values, ElementsAre(5, 10, 5, 0));
    EXPECT_THAT(Notes, ElementsAre("scaled", "moved", "called", "scaled", "moved", "called", "end"));
}

TEST_F(MotionTest, OverlappingPunchesAndShakesComeBackToRest)
{
    Tweens::PunchScale(Object, 0.2f, 0.4f, 0, 0);
    Tweens::ShakeRotation(Object, {4.5f, 15, 0}, 1, 4);
    RunTenths(1);
    EXPECT_GT(Object->LocalScale().x, 1.1f);
    EXPECT_NE(Object->LocalRotation(), 0);
    // Starts while the first punch still holds the scale above 1.1. Were that taken for the
    // resting scale, the object would end up too large.
    Tweens::PunchScale(Object, 0.2f, 0.4f);
    RunTenths(10);
    EXPECT_NEAR(Object->LocalScale().x, 1, 1e-5);
    EXPECT_EQ(Object->LocalRotation(), 0);
}

TEST_F(MotionTest, AJumpHopsInArcsAndLandsOnItsTarget)
{
    Tweens::JumpLocal(Object, {10, 0}, 5, 2, 1);
    // Each entry gives the tenths to run and the place then reached. After 0.2 seconds the first
    // of two hops is 0.4 through, so its height is 4 * 5 * 0.4 * 0.6 = 4.8. The last entry runs
    // 0.2 seconds past the end to show that the object stays there.
    const std::pair<int, Vec2> path[] = {{2, {2, 4.8f}}, {3, {5, 0}}, {2, {7, 4.8f}}, {5, {10, 0}}};
    for (const auto& [tenths, place] : path) {
        RunTenths(tenths);
        EXPECT_NEAR(glm::distance(Vec2(Object->LocalPosition()), place), 0, 1e-4) << place.x;
    }
}

TEST_F(MotionTest, KillingByObjectStopsItsPlacementTweensAndLeavesThoseOfItsImage)
{
    const Handle<Image> image = Object->Add<Image>();
    const Tween slide = Tweens::MoveAnchoredY(image->GetRect(), 100, 1);
    const Tween grow = Tweens::SizeDelta(image->GetRect(), {5, 5}, 1);
    // These three belong to the image and not to its rect, so KillAll on the object passes them
    // by. CompleteAll on the image can then still bring them to their end values.
    Tweens::Fade(image, 0.5f, 1);
    Tweens::Fill(*image, 0.25f, 1);
    Tweens::MaterialValue(image.Get(), "_Intensity", 0.7f, 1);
    Tweens::KillAll(Object);
    EXPECT_FALSE(slide.IsActive() || grow.IsActive());
    Tweens::CompleteAll(image);
    EXPECT_EQ(Vec3(image->Alpha(), image->Fill(), image->GetMaterial()->GetFloat("_Intensity")),
              Vec3(0.5f, 0.25f, 0.7f));
}

TEST_F(MotionTest, AnAnimatorPlaysScrubsAndReportsItsStates)
{
    const Json data = Json::Parse(R"({"Children": [{"Name": "Icon"}], "Animator": {
        "Default": "Idle", "Triggers": {"Shoot": "Recoil"},
        "States": {
            "Idle": {"Loop": true, "Tracks": {"Icon:Y": [[0, 0], [0.4, 8]], "Icon:Active": true}},
            "Recoil": {"Next": "Idle", "Events": {"Bang": 0.15},
                       "Tracks": {"Scale": [[0, 3], [0.25, 1]], "Icon:Active": [[0, true], [0.15, false]]}}}}})");
    SceneObject& root = Template::FromData(data, "test")->Instantiate().Clone(nullptr);
    auto& animator = root.Require<Animator>();
    // Both signals write to the same list, which shows the order between an event and the end of a
    // state.
    for (auto* signal : {&animator.StateEnded, &animator.EventReached})
        signal->Add(Forever, [&](const std::string& name) { Notes.push_back(name); });

    RunTenths(5);
    // Idle is 0.4 seconds long and loops, so 0.5 seconds is 0.1 into the second round: 8 * 0.1 /
    // 0.4 = 2. The wrap is not reported as an end, since Notes holds no "Idle" later.
    EXPECT_NEAR(root.At("Icon").Offset().y, 2, 1e-4);
    animator.SetTrigger("Shoot");
    // 0.2 seconds into Recoil both "Bang" and the switch at 0.15 have passed. The next step
    // crosses its end at 0.25, and Next leads back to Idle.
    RunTenths(2);
    EXPECT_FALSE(root.At("Icon").IsActive());
    RunTenths(1);
    EXPECT_EQ(root.LocalScale(), Vec2(1));
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_THAT(Notes, ElementsAre("Bang", "Recoil"));

    // The second argument is a fraction of the state's length: 0.75 * 0.4 = 0.3 seconds, where Y
    // is 6. With Speed at 0 the frames leave it there.
    animator.Play("Idle", 0.75f);
    animator.Speed = 0;
    RunTenths(3);
    EXPECT_NEAR(root.At("Icon").Offset().y, 6, 1e-4);
}

TEST(Typewriter, CountsCharactersAndKeepsTagsWhole)
{
    const std::string text = "a<color=#f00><b>脑子</b>!</color> 1<2>";
    // Tags count for nothing, but "<2>" is no tag and counts as three characters: a, 脑, 子, !,
    // space, 1, <, 2, > make nine. Text cut inside open tags gets them closed, innermost first.
    EXPECT_EQ(Typewriter::Length(text), 9u);
    EXPECT_EQ(Typewriter::Reveal(text, 1), "a");
    EXPECT_EQ(Typewriter::Reveal(text, 2), "a<color=#f00><b>脑</b></color>");
    EXPECT_EQ(Typewriter::Reveal(text, 4), "a<color=#f00><b>脑子</b>!</color>");
    EXPECT_EQ(Typewriter::Reveal(text, 9), text);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting)
{
    // The middle key is the highest, where a smooth curve could swing above 1.1. After the last
    // key its value holds, and keys whose times run backwards are refused.
    const auto curve = FromJson<Curve>(Json::Parse("[[0, 0], [0.7, 1.1], [1, 1]]"), "test");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 1.1f);
    EXPECT_EQ(curve.Evaluate(2), 1);
    for (float time = 0; time < 1; time += 0.01f)
        EXPECT_LE(curve.Evaluate(time), 1.10001f);
    EXPECT_THROW(FromJson<Curve>(Json::Parse("[[1, 0], [0, 1]]"), "test"), DataError);
}

TEST(SmoothDamp, SettlesWithoutPassingItsTarget)
{
    float value = 1000, velocity = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The velocity is carried from call to call through the reference. Thirty frames make one
        // second, ten times the smoothing time, which is enough to come within 0.01 of the target.
        value = SmoothDamp(value, 50.0f, velocity, 0.1f, 1 / 30.0f);
        EXPECT_GE(value, 50);
    }
    EXPECT_NEAR(value, 50, 0.01);
}

} // namespace
