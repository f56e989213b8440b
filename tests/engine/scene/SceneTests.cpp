/*
 * Builds small scenes from JSON text, steps frames and checks the order of hooks, the life of
 * objects and handles, the building and cloning of templates, and the running of routines. Most
 * tests read s_Trace, to which Tracer's hooks, routines and listeners each add a word, so that one
 * string shows everything that ran and in what order. Errors in templates and routines are
 * expected in the log and read through m_Errors.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Binding.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "support/AfterEachTest.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::StepFrames;

// Shared by all tests of the process, with a space between words. Whatever is not taken out stays
// for the next reader.
std::string s_Trace;

void Trace(std::string_view step)
{
    s_Trace += (s_Trace.empty() ? "" : " ") + std::string(step);
}

std::string TakeTrace()
{
    return std::exchange(s_Trace, {});
}

// Reports each hook as its mark and the hook's name, as in "a.created". In the JSON a bare string
// fills Mark, so "Tracer": "a" is enough.
struct Tracer : Component {
    std::string Mark;
    int Size = 0;
    FIELDS(Mark, Size)

    void OnCreated() override { Trace(Mark + ".created"); }
    void OnEnabled() override { Trace(Mark + ".enabled"); }
    void OnStarted() override { Trace(Mark + ".started"); }
    void OnFixedStep() override { Trace(Mark + ".fixed"); }
    void OnUpdate() override { Trace(Mark + ".update"); }
    void OnLateUpdate() override { Trace(Mark + ".late"); }
    void OnDisabled() override { Trace(Mark + ".disabled"); }
    void OnDestroyed() override { Trace(Mark + ".destroyed"); }
    void OnFocus(bool hasFocus) override { Trace(Mark + (hasFocus ? ".focus" : ".blur")); }
    void OnBackground(bool isInBackground) override { Trace(Mark + (isInBackground ? ".away" : ".back")); }
    void OnQuit() override { Trace(Mark + ".quit"); }
};

// Shows how handles are bound. Lamp may be left out of the data if an object of that name lies
// below; if there is none, building fails. Spare may stay empty.
struct Wiring : Component {
    Handle<Tracer> Lamp;
    std::vector<Handle<SceneObject>> Others;
    OptionalHandle<Tracer> Spare;
    FIELDS(Lamp, Others, Spare)
};

// Makes the types known by name, which is what lets the JSON texts use them as keys.
REGISTER_TYPES(Tracer, Wiring);

SceneObject& Make(std::string_view text)
{
    return Template::FromData(Json::Parse(text), "sample.json")->Instantiate();
}

class Scene : public testing::Test {
protected:
    // Not what earlier tests in the same process left in the trace, nor what the end of their scenes added to it.
    Scene() { TakeTrace(); }

    Testing::LoggedErrors m_Errors;
    // Holds templates that exist only for the test and are found by the name of their file, such
    // as "Row" for screens/Row.json.
    Testing::TemporaryContent m_Content;
};

TEST_F(Scene, HooksRunInAuthoredOrderAndWaitForActivation)
{
    SceneObject& root = Make(R"({"Tracer": "a", "Children": [
        {"Tracer": "b"}, {"Name": "Late", "Active": false, "Tracer": "c"}, {"Tracer": {"Mark": "d", "Enabled": false}}]})");
    // No frame has run yet: these hooks run inside Instantiate. Every object is created before the
    // first is enabled. The inactive "c" gets nothing so far, and the disabled "d" is created but
    // not enabled.
    EXPECT_EQ(TakeTrace(), "a.created b.created d.created a.enabled b.enabled");
    root.At("Late").SetActive(true);
    EXPECT_EQ(TakeTrace(), "c.created c.enabled");
    root.SetActive(false);
    root.Destroy();
    StepFrames();
    // Disabling happens inside SetActive, destruction at the end of the frame. "d" was never
    // enabled, so it is destroyed without being disabled first.
    EXPECT_EQ(TakeTrace(), "a.disabled b.disabled c.disabled a.destroyed b.destroyed c.destroyed d.destroyed");
}

TEST_F(Scene, OnlyRunningComponentsHearOfFocusBackgroundAndQuitting)
{
    Make(R"({"Tracer": "a", "Children": [{"Tracer": "b"}, {"Tracer": {"Mark": "c", "Enabled": false}}]})");
    StepFrames();
    TakeTrace();
    FrameLoop::NotifyFocus(false);
    FrameLoop::NotifyBackground(true);
    EXPECT_EQ(TakeTrace(), "a.blur b.blur a.away b.away");
    FrameLoop::ShutDown();
    const std::string trace = TakeTrace();
    // All running components hear of quitting before the first is disabled, so in OnQuit the scene
    // is still whole. The disabled "c" is left out there but is destroyed with the rest.
    EXPECT_THAT(trace, testing::StartsWith("a.quit b.quit a.disabled"));
    EXPECT_THAT(trace, testing::EndsWith("c.destroyed"));
    EXPECT_TRUE(SceneObject::Roots().empty());
}

Routine TraceAfter(Wait wait, std::string mark)
{
    co_await wait;
    Trace(mark);
}

TEST_F(Scene, AFrameRunsInItsDocumentedOrder)
{
    Make(R"({"Tracer": "a"})");
    // The listeners are added in the reverse of the order in which they run, so only the phases
    // can put the trace right.
    FrameLoop::On(FramePhase::Draw).Add(Testing::ThisTest(), [] { Trace("draw"); });
    FrameLoop::On(FramePhase::Systems).Add(Testing::ThisTest(), [] { Trace("systems"); });
    FrameLoop::On(FramePhase::Input).Add(Testing::ThisTest(), [] { Trace("input"); });
    StartRoutine(Forever, TraceAfter(EndOfFrame(), "end"));
    StartRoutine(Forever, TraceAfter(NextFrame(), "routine"));
    TakeTrace();
    StepFrames();
    EXPECT_EQ(TakeTrace(), "input a.started a.fixed a.update routine systems a.late draw end");

    // A frame of a whole minute, as after a long halt, is cut to the longest step allowed.
    FrameLoop::Step(60);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::LongestStep);
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles)
{
    const Handle root = Make(R"({"Tracer": "a", "Children": [{"Name": "Child", "Tracer": "b"}]})");
    const Handle tracer = root->Get<Tracer>();
    const Handle child = root->Find("Child");
    tracer->DestroyComponent();
    child->Destroy();
    // Destroying twice in a frame must do no more than once.
    child->Destroy();
    EXPECT_TRUE(tracer && child);
    StepFrames();
    // The new object may take the memory or slot of a destroyed one. The old handles must stay
    // empty all the same and not point to it.
    SceneObject::Create("takes a freed slot");
    EXPECT_FALSE(tracer || child);
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_THROW(child->Path(), std::logic_error);
}

// B starts at (1, 0) in A, which doubles it, turns it by 90 degrees to (0, 2) and adds (1, 2): (1,
// 4), with z at 3 + 1 = 4. C is mirrored and scaled by 4, so B's own values must change for its
// corner to stay in place.
TEST_F(Scene, ReparentingCanKeepTheWorldPlacement)
{
    SceneObject& root = Make(R"({"Children": [
        {"Name": "A", "Position": [1, 2, 3], "Rotation": 90, "Scale": 2, "Children": [{"Name": "B", "Position": [1, 0, 1]}]},
        {"Name": "C", "Position": [5, 5], "Scale": [-4, 4]}]})");
    SceneObject& moved = root.At("A/B");
    const Vec2 corner = moved.LocalToWorld().Point({1, 2});
    moved.SetParent(root.Find("C"), Keep::WorldPlacement);
    EXPECT_NEAR(glm::distance(moved.Position(), Vec3{1, 4, 4}), 0, 1e-5);
    EXPECT_NEAR(glm::distance(moved.LocalToWorld().Point({1, 2}), corner), 0, 1e-5);
    EXPECT_EQ(SceneObject::FindAnywhere("C/B"), &moved);
    // An object cannot go under its own descendant, as that would close the tree into a ring.
    EXPECT_THROW(root.SetParent(&moved), std::logic_error);
}

TEST_F(Scene, ObjectsAreFoundInactiveOnesTooAndKeepTheirIdsAndOrder)
{
    m_Content.Add("screens/Row.json", R"({"Children": [{"Name": "A", "Active": false, "Children": [
        {"Name": "B", "Tracer": "b"}]}, {"Name": "C", "Id": 40}, {"Name": "D"}]})");
    Asset<Template> row = Assets::Require<Template>("Row");
    SceneObject& first = row->Instantiate();
    SceneObject& second = row->Instantiate();
    // The copies must live on without their template, and a second Release must not take away a
    // use that is not its own.
    row.Release();
    row.Release();
    Assets::DropUnused();

    EXPECT_EQ(second.Find("A/B/../B")->Get<Tracer>()->Mark, "b");
    EXPECT_EQ(second.FindDescendant("B"), &second.At("A/B"));
    EXPECT_EQ(second.Find("A/Nobody"), nullptr);
    // Both copies give the same place the same id, so an id names a place in the template and not
    // a single object. An id written in the file is kept, and objects made in code have 0.
    for (const char* path : {"A", "A/B", "C", "D"})
        EXPECT_EQ(first.At(path).PlacedId, second.At(path).PlacedId) << path;
    EXPECT_EQ(second.At("C").PlacedId, 40);
    EXPECT_EQ(SceneObject::Create("Made in code").PlacedId, 0);

    SceneObject& last = second.At("D");
    // Moving D to the front gives D, A, C, and moving A to the end gives D, C, A. Hence index 2 is
    // first C's and then A's.
    last.SetSiblingIndex(0);
    EXPECT_EQ(second.Child(0).Name, "D");
    EXPECT_EQ(second.At("C").SiblingIndex(), 2);
    second.At("A").MoveToLast();
    EXPECT_EQ(second.At("A").SiblingIndex(), 2);
    EXPECT_EQ(second.Clone(nullptr).At("A/B").Get<Tracer>()->Mark, "b");
}

TEST_F(Scene, TemplatesCombineIncludesStylesAndOverrides)
{
    // No template here includes Theme, yet its styles reach them all: Large sets Size to 9 by way
    // of $Big.
    m_Content.Add("screens/Theme.json", R"({"Values": {"Big": 9}, "Styles": {"Large": {"Tracer": {"Size": "$Big"}}}})");
    m_Content.Add("screens/Frame.json", R"({"Children": [{"Name": "Panel", "Tracer": "p", "Children": [
        {"Name": "Lamp", "Tracer": {"Mark": "old", "Size": 2}}]}]})");
    // The override gives Lamp a new mark and leaves its Size of 2 alone. Panel is merged with the
    // included one of the same name: it gains Extra and loses its Tracer through the null. The
    // paths in Others start at the object that holds the Wiring, which "." itself names.
    SceneObject& root = Make(R"({"Include": "Frame", "Wiring": {"Others": ["Panel/Extra", "."]},
        "Override": {"Lamp": {"Tracer": "new"}},
        "Children": [{"Name": "Panel", "Tracer": null, "Children": [{"Name": "Extra", "Style": "Large"}]}]})");

    const Wiring& wiring = root.Require<Wiring>();
    EXPECT_EQ(wiring.Lamp->Mark, "new");
    EXPECT_EQ(wiring.Lamp->Size, 2);
    EXPECT_EQ(wiring.Others[0]->Require<Tracer>().Size, 9);
    EXPECT_EQ(wiring.Others[1], &root);
    EXPECT_EQ(root.At("Panel").Get<Tracer>(), nullptr);
}

TEST_F(Scene, BrokenTemplatesNameFileAndPlace)
{
    // Each text is stored as Broken0, Broken1 and so on by its place in this table. The fifth
    // includes "Broken4", which is itself, so moving it means changing that name.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Children": [{"Name": "A", "Tracr": {}}]})", "A.Tracr: unknown component type"},
        {R"({"Name": "A", "Tracer": {"Sise": 1}})", "A.Tracer.Sise: unknown field"},
        {R"({"Name": "A", "Wiring": {}})", "A.Wiring.Lamp: the field is not bound"},
        {R"({"Name": "A", "Wiring": {"Lamp": "."}})", "A.Wiring.Lamp: \".\" names no object"},
        {R"({"Include": "Broken4"})", "\"Broken4\" needs itself"},
        {R"({"Override": {"Nobody": {}}})", "Nobody: there is no such object"},
    };
    int number = 0;
    for (const auto& [text, expected] : cases) {
        const std::string address = fmt::format("Broken{}", number++);
        m_Content.Add("screens/" + address + ".json", text);
        Instantiate(address);
        // ElementsAre with one entry also demands that a broken template logs exactly one error.
        EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr(fmt::format("screens/{}.json: {}", address, expected))));
    }
}

// Size is changed after building, so a 4 in the copy shows that live values are copied and not
// those of the template. Lamp lies inside the copied part and must lead to the copy's own lamp;
// ".." leads outside and stays with the original root.
TEST_F(Scene, ACloneCopiesLiveValuesAndRemapsInnerHandles)
{
    SceneObject& root = Make(R"({"Children": [{"Name": "Row", "Wiring": {"Others": [".."]},
        "Children": [{"Name": "Lamp", "Tracer": "a"}]}]})");
    root.At("Row/Lamp").Require<Tracer>().Size = 4;
    SceneObject& copy = root.At("Row").Clone(&root);
    const Wiring& wiring = copy.Require<Wiring>();
    EXPECT_EQ(wiring.Lamp, copy.At("Lamp").Get<Tracer>());
    EXPECT_EQ(wiring.Lamp->Size, 4);
    EXPECT_EQ(wiring.Others[0], &root);
}

TEST_F(Scene, NothingIsInstantiatedForAnOwnerOrParentThatIsGone)
{
    m_Content.Add("screens/Note.json", R"({"Tracer": "note"})");
    SceneObject& gone = SceneObject::Create("Gone");
    gone.Destroy();
    // Destroy only marks the object until the frame ends, so its listener still runs in this frame
    // and both loads are asked for in time. They finish when it is gone. The first callback
    // belongs to it and stays silent, while the second belongs to nobody and is told null.
    FrameLoop::On(FramePhase::Input).Add(gone, [&] {
        InstantiateAsync("Note", nullptr, {gone, [] { Trace("owner"); }});
        InstantiateAsync("Note", &gone, {Forever, [](SceneObject* made) { Trace(made ? "made" : "null"); }});
    });
    StepFrames(2);
    EXPECT_EQ(TakeTrace(), "null");
}

// Waits for another routine and then for a callback, which it passes out through the pointer.
// Whoever calls that callback resumes the routine with the value.
Routine Nested(Callback<int>* answer)
{
    Trace("first");
    co_await TraceAfter(Seconds(1), "inner");
    Trace(std::to_string(co_await Completion<int>([&](Callback<int> done) { *answer = done; })));
}

TEST_F(Scene, RoutinesStartAtOnceAndWaitOnTheirOwnClocks)
{
    Callback<int> answer;
    const RoutineId nested = StartRoutine(Forever, Nested(&answer));
    StartRoutine(Forever, TraceAfter(RealSeconds(1), "real"));
    Time::SetScale(0.5f);
    StepFrames(59);
    // At half speed the scaled second ends on the 60th frame. The real second does not follow the
    // scale and is over well before.
    EXPECT_EQ(TakeTrace(), "first real");
    StepFrames();
    EXPECT_EQ(TakeTrace(), "inner");
    answer(7);
    StepFrames();
    EXPECT_EQ(TakeTrace(), "7");
    EXPECT_FALSE(nested.IsRunning() || answer);
}

// Stops itself while it runs. It cannot be broken off in mid-step, so it goes on to its next
// co_await and is not resumed from there.
Routine StopOwnHost(Handle<SceneObject> host)
{
    co_await NextFrame();
    StopRoutines(host);
    Trace("ran on");
    co_await NextFrame();
    Trace("too far");
}

// Waits a frame first, so the exception leaves the routine inside the frame loop and not in
// StartRoutine.
Routine Fail()
{
    co_await NextFrame();
    throw std::runtime_error("broken");
}

TEST_F(Scene, RoutinesEndWithTheirHostTheirOwnStopOrAnError)
{
    SceneObject& destroyed = SceneObject::Create("Destroyed");
    SceneObject& hidden = SceneObject::Create("Hidden");
    SceneObject& stopping = SceneObject::Create("Stopping");
    StartRoutine(destroyed, TraceAfter(Frames(2), "destroyed"));
    StartRoutine(hidden, TraceAfter(Frames(2), "hidden"));
    StartRoutine(stopping, StopOwnHost(stopping));
    StartRoutine(Forever, Fail());
    destroyed.Destroy();
    hidden.SetActive(false);
    // Four frames are more than the two the first routines wait for, so their silence shows that
    // they were ended.
    StepFrames(4);
    EXPECT_EQ(TakeTrace(), "ran on");
    EXPECT_THAT(m_Errors.Take(), ElementsAre("broken"));
}

TEST(Signal, RunsASnapshotAndSkipsListenersWhoseOwnerIsGone)
{
    TakeTrace(); // of earlier tests in the same process
    Signal<int> signal;
    auto owner = std::make_unique<Tracked>();
    // Declared before the first listener, which needs the id of one that is only added after it.
    ListenerId second{};
    signal.Add(Forever, [&](int depth) {
        Trace(fmt::format("first{}", depth));
        // The outer call works on the list as it was at its start, so "second" still runs once
        // after its removal. The nested call starts without it, and "third" is skipped in both
        // because its owner is gone. The depth check ends the recursion after one round.
        signal.Remove(second);
        owner.reset();
        if (depth == 0)
            signal(1);
    });
    second = signal.Add(Forever, [] { Trace("second"); });
    signal.Add(owner.get(), [] { Trace("third"); });
    signal(0);
    EXPECT_EQ(TakeTrace(), "first0 first1 second");
}

} // namespace
} // namespace Engine
