/*
 * Checks that a list of story events runs one after another past entries that are null or throw,
 * and how a scene object path picks an object below a scene. The event test steps a routine frame
 * by frame, and its events share one list of notes, so the order of the notes is the order in
 * which they finished.
 */
#include "framework/support/FrameworkTest.h"
#include "story/Event.h"
#include "story/SceneObjectPath.h"

namespace Gloamrun {
namespace {

using testing::ElementsAre;

// Notes its name after a wait, or fails if it has none.
struct NotingEvent : Event {
    NotingEvent(std::vector<std::string>& notes, std::string name, int frames)
        : Notes(notes), Name(std::move(name)), WaitFrames(frames)
    {
    }

    Routine Invoke() const override
    {
        co_await Frames(WaitFrames);
        if (Name.empty())
            throw std::runtime_error("broken event");
        Notes.push_back(Name);
    }

    std::vector<std::string>& Notes;
    std::string Name;
    int WaitFrames;
};

using EventLists = Testing::FrameworkTest;

TEST_F(EventLists, RunInOrderAndGoOnAfterANullOrFailingEvent)
{
    std::vector<std::string> notes;
    const auto event = [&](std::string name, int frames) { return std::make_shared<NotingEvent>(notes, name, frames); };
    const EventList events{event("first", 0), event("slow", 5), nullptr, event("", 1), event("last", 0)};

    StartRoutine(Forever, Event::RunEvent(events, {Forever, [&] { notes.push_back("done"); }}));
    Testing::StepFrames(3);
    // The second event is still waiting out its five frames, and nothing behind it may overtake
    // it.
    EXPECT_THAT(notes, ElementsAre("first"));
    Testing::StepFrames(10);
    EXPECT_THAT(notes, ElementsAre("first", "slow", "last", "done"));
    EXPECT_EQ(Errors.Take().size(), 2u);
}

TEST(SceneObjectPath, IgnoresTheFirstOfSeveralNames)
{
    SceneObject& scene = SceneObject::Create("Level");
    SceneObject& props = SceneObject::Create("Props", &scene);
    SceneObject& gate = SceneObject::Create("Gate", &SceneObject::Create("Yard", &SceneObject::Create("Map", &scene)));

    // Gate lies at Level/Map/Yard/Gate. A single name must be a direct child, so Props is found
    // and Yard is not. Map/Gate drops Map and then misses Gate directly below Level, while the
    // double slash reaches Yard past Map.
    const std::pair<const char*, SceneObject*> cases[] = {
        {"Props", &props}, {"Yard", nullptr}, {"Anything//Yard/Gate", &gate}, {"Map/Gate", nullptr}, {"", nullptr}};
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(SceneObjectPath{path}.FindIn(scene), expected) << path;
}

} // namespace
} // namespace Gloamrun
