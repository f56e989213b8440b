/*
 * Shows small screens built from JSON, plays fingers, keys and wheel on them and checks what the
 * widgets and handlers report. Reports gather in g_Heard in the order they came, and Heard() takes
 * them out, so each check sees only what came since the last one. PointerSpy, Greeter and Carried
 * stand for handlers of pointer events; NumberList and NumberCell show which items a list has on
 * display. Positions are in screen pixels.
 */
#include "WidgetTest.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Collider.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetGroup.h"
#include "support/TestContent.h"

#include <utility>

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_Heard;

std::vector<std::string> Heard()
{
    return std::exchange(g_Heard, {});
}

// Leaves out a report equal to the one before, so a drag of many moves is a single "drag". Where a
// repeat would be a fault, as with the toggles and the slider, the tests write to g_Heard
// directly.
void Hear(std::string what)
{
    if (g_Heard.empty() || g_Heard.back() != what)
        g_Heard.push_back(std::move(what));
}

// Puts the name of its own object before each event, which shows how far an event from a child has
// bubbled. It takes no hover events, so those are not reported.
class PointerSpy : public Component, public PressTarget, public ClickTarget, public DragTarget, public DropTarget {
    void Note(const char* what) { Hear(Object().Name + " " + what); }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
    void OnDrop(PointerEvent& event) override { Note(("takes " + event.Dragged->Name).c_str()); }
};

struct Latecomer : Component, ClickTarget {
    void OnPointerClick(PointerEvent&) override { Hear("latecomer"); }
};

// Brings in another handler while the click is being told.
class Greeter : public Component, public HoverTarget, public ClickTarget {
    void OnPointerEnter(PointerEvent&) override { Hear("enter"); }
    void OnPointerExit(PointerEvent&) override { Hear("exit"); }
    void OnPointerClick(PointerEvent&) override
    {
        Hear("greeter");
        Object().Add<Latecomer>();
    }
};

// Carries its object under the finger, and lets touches through to what lies below while it does.
class Carried : public Component, public DragTarget {
    void OnBeginDrag(PointerEvent&) override { Object().Require<WidgetGroup>().BlocksRaycasts = false; }
    void OnDrag(PointerEvent& event) override { Object().SetPosition(Camera::Main().ScreenToWorld(event.Position)); }
    void OnEndDrag(PointerEvent&) override
    {
        Hear("put down");
        // The drop is told before the end of the drag, so what lies below was already found when
        // the object blocks touches again.
        Object().Require<WidgetGroup>().BlocksRaycasts = true;
    }
};

struct NumberCell : ListCellOf<int> {
    int Number = 0;
    float Position = 0;

    void UpdateContent(const int& item) override { Number = item; }
    void UpdatePosition(float position) override { Position = position; }
};

struct NumberList : ListOf<int> {
    // Items equal their index: CountTo(3) gives 0, 1, 2. The numbers of the cells shown are thus
    // the indices of the items in view.
    void CountTo(int count)
    {
        std::vector<int> numbers;
        while (std::ssize(numbers) < count)
            numbers.push_back(static_cast<int>(numbers.size()));
        UpdateData(numbers);
    }

    // Searches the whole scene and not just this list, so a test may have only one list at a time.
    // The set sorts the numbers, as cells are reused and come in no useful order.
    std::set<int> Shown() const
    {
        std::set<int> shown;
        for (const NumberCell* cell : SceneObject::FindAllOfType<NumberCell>())
            shown.insert(cell->Number);
        return shown;
    }
};

REGISTER_TYPES(PointerSpy, Greeter, Carried, NumberCell, NumberList);

using PointerEvents = WidgetTest;
using Controls = WidgetTest;

struct Scrolling : WidgetTest {
    // The cell template must exist before a test shows a list that names it as its prefab.
    Scrolling() { Content.Add("screens/NumberCell.json", R"({"NumberCell": {}})"); }

    TemporaryContent Content;
};

TEST_F(PointerEvents, BubbleAndKeepTheirOrder)
{
    Show(R"({"Children": [
        {"Name": "A", "Rect": "left 200 200", "PointerSpy": {}, "Children": [{"Image": {}}]},
        {"Name": "B", "Rect": "right 200 200", "PointerSpy": {}, "Image": {}}]})");
    // Eight pixels are too few for a drag and still make a click. The finger lands on the image
    // inside A, which has no handler, and the events rise to A.
    Drag(CenterOf("A"), CenterOf("A") + Vec2{8, 0});
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up", "A click"));
    Drag(CenterOf("A"), CenterOf("B"));
    // A drag gives no click. The drop comes after "up" and before "end", so the dragged object
    // hears last that it is over.
    EXPECT_THAT(Heard(), ElementsAre("A down", "A begin", "A drag", "A up", "B takes A", "A end"));

    Input::FeedTouchDown(0, CenterOf("B"));
    StepFrames();
    Input::FeedCancelTouches();
    StepFrames();
    // A canceled touch releases what was pressed but does not click it.
    EXPECT_THAT(Heard(), ElementsAre("B down", "B up"));
}

TEST_F(PointerEvents, GoToEveryHandlerThatTheTargetHadBeforeTheyWereTold)
{
    Show(R"({"Rect": "200 200", "Image": {}, "Greeter": {}, "PointerSpy": {}})");
    Tap("Root");
    // Latecomer is added while the click is being told, and so it is not part of this click.
    EXPECT_THAT(Heard(), ElementsAre("enter", "Root down", "Root up", "greeter", "Root click", "exit"));
    Tap("Root");
    // Now it was there beforehand and must hear the tap. The order among the handlers is left
    // open.
    EXPECT_THAT(Heard(), testing::IsSupersetOf({"greeter", "Root click", "latecomer"}));
}

TEST_F(PointerEvents, WhatIsCarriedIsDroppedOnWhatLiesUnderIt)
{
    Show(R"({"Children": [{"Name": "Slot", "Rect": "right 300 300", "Image": {}, "PointerSpy": {}},
        {"Name": "Handle", "Rect": "left 200 200", "Image": {}, "WidgetGroup": {}, "Carried": {}}]})");
    Drag(CenterOf("Handle"), CenterOf("Slot"));
    EXPECT_THAT(Heard(), ElementsAre("Slot takes Handle", "put down"));
    // Past 540, the middle of the screen: the handle really went along to the right.
    EXPECT_GT(CenterOf("Handle").x, 540);
}

TEST_F(PointerEvents, ReachTheNearestColliderUnlessAWidgetCoversIt)
{
    // Both boxes lie at the same point of the screen, and the one with the smaller z is the
    // nearer.
    for (const auto& [name, z] : {std::pair{"Near", -1.0f}, {"Far", 1.0f}}) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(Vec3{0, 0, z});
        object.Add<BoxCollider>();
        object.Add<PointerSpy>();
    }
    Show(R"({"Rect": "300 300", "Image": {}, "WidgetGroup": {}})");
    Tap("Root");
    // The image has no handler of its own, yet it keeps the touch from the boxes behind it until
    // its group stops blocking.
    EXPECT_THAT(Heard(), IsEmpty());
    The<WidgetGroup>("Root").BlocksRaycasts = false;
    Tap("Root");
    EXPECT_THAT(Heard(), ElementsAre("Near down", "Near up", "Near click"));
}

TEST_F(PointerEvents, ReachAWorldCanvasWhereTheCameraShowsIt)
{
    // At a scale of 0.01 a hundred pixels of the button make one unit of the world. A tap one unit
    // above its centre misses and one 1.5 units beside it hits, so the button's wide, low shape is
    // what counts. The camera is moved off the origin to bring its position into the sum.
    SceneObject& sign = Show(R"({"Canvas": "World", "Scale": 0.01, "Style": "MainButton"})");
    sign.SetParent(nullptr);
    sign.SetPosition(Vec2{3, 4});
    sign.Require<Button>().OnClick.Add(Forever, [] { Hear("sign"); });
    Camera::Main().Position = {2, 2};
    Tap(Camera::Main().WorldToScreen({3, 5}));
    EXPECT_THAT(Heard(), IsEmpty());
    Tap(Camera::Main().WorldToScreen({4.5f, 4}));
    EXPECT_THAT(Heard(), ElementsAre("sign"));
}

TEST(Colliders, OverlapOnlyWithSharedAreaOnTheLayer)
{
    const auto place = [](float x, const char* layer) -> Collider& {
        BoxCollider& box = SceneObject::Create("Box").Add<BoxCollider>();
        box.Object().SetPosition(Vec2{x, 0});
        box.Layer = layer;
        return box;
    };
    Collider& same = place(0, "Grid");
    Collider& half = place(0.5f, "Grid");
    place(1, "Grid");
    place(0, "Other");
    // The box that asks is not in its own answer. The one at 1 shares no area with it, and the one
    // on "Other" does not count.
    EXPECT_THAT(place(0, "Grid").Overlapping("Grid"), ElementsAre(&same, &half));
}

TEST_F(Controls, AButtonAnswersOnlyWhileUsable)
{
    Show(R"({"WidgetGroup": {}, "PointerSpy": {}, "Children": [{"Name": "Go", "Style": "MainButton"}]})");
    Button& button = The<Button>("Go");
    button.OnClick.Add(Forever, [] { Hear("go"); });
    Tap("Go");
    EXPECT_THAT(Heard(), ElementsAre("go"));

    button.SetInteractable(false);
    Tap("Go");
    button.SetInteractable(true);
    The<WidgetGroup>("Root").Interactable = false;
    Tap("Go");
    button.Press();
    // A button that is not interactable still swallows the tap: Root's spy hears nothing. Press()
    // from code is refused as well.
    EXPECT_THAT(Heard(), IsEmpty());

    button.SetEnabled(false);
    Tap("Go");
    // A disabled button is no handler any more, so the click rises to Root.
    EXPECT_THAT(Heard(), testing::Contains("Root click"));
}

Routine HearLater()
{
    co_await Seconds(0.1);
    Hear("routine");
}

// The listener takes down everything it stands on: it clears the list being run and destroys the
// button's own object. "opener" and the spy must still be told, as this click had already begun.
// The tween, the load and the routine belong to the screen and end with it without a report.
TEST_F(Controls, AScreenMayGoInTheMiddleOfItsClickTweenLoadAndRoutine)
{
    const Handle<SceneObject> screen = Show(R"({"Style": "MainButton", "PointerSpy": {}})");
    Button& button = The<Button>("Root");
    button.OnClick.Add(&button, [&] {
        Tweens::Move(screen, Vec2{1, 1}, 1);
        InstantiateAsync("Shared/Slot", screen.Get(), {screen, [] { Hear("load"); }});
        StartRoutine(&button, HearLater());
        button.OnClick.Clear();
        screen->SetActive(false);
        screen->Destroy();
    });
    button.OnClick.Add(Forever, [] { Hear("opener"); });
    Tap("Root");
    StepSeconds(1);
    EXPECT_FALSE(screen);
    EXPECT_THAT(Heard(), ElementsAre("Root down", "Root up", "opener", "Root click"));
}

TEST_F(Controls, AGroupKeepsOneToggleOnAndTellsOnlyOfChanges)
{
    Show(R"({"Row": 0, "ToggleGroup": {}, "Children": [
        {"Name": "A", "Include": "Shared/Tab", "Toggle": true}, {"Name": "B", "Include": "Shared/Tab"}]})");
    for (const std::string name : {"A", "B"})
        The<Toggle>(name).OnChanged.Add(Forever,
                                        [name](bool isOn) { g_Heard.push_back(name + (isOn ? " on" : " off")); });
    Tap("B");
    // Tapping the toggle that is on does not turn it off in a group, and setting it on again is no
    // change. Neither is reported.
    Tap("B");
    The<Toggle>("B").SetOn(true);
    EXPECT_THAT(Heard(), ElementsAre("A off", "B on"));
    EXPECT_FALSE(The("A/Mark").Object().IsActive());

    // The group still turns B off, but neither toggle reports it.
    The<Toggle>("A").SetOnSilently(true);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(The<Toggle>("B").IsOn());
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange)
{
    Show(R"({"Include": "Shared/Slider", "Rect": "600 110", "Slider": {"Max": 10, "WholeNumbers": true}})");
    Slider& slider = The<Slider>("Root");
    slider.OnChanged.Add(Forever, [](float value) { g_Heard.push_back(fmt::format("{}", value)); });
    Tap("Root");
    EXPECT_NEAR(CenterOf("Knob").x, 540, 0.1);
    // Ends to the right of the slider, where the value stops at 10.
    Drag(CenterOf("Knob"), {1070, 100}, 1);
    // 99 is cut to 10, which is the value already, so nothing is reported. The 2 is set silently,
    // and only the 3 is heard.
    slider.SetValue(99);
    slider.SetValueSilently(2);
    slider.SetValue(3);
    EXPECT_THAT(Heard(), ElementsAre("5", "10", "3"));
}

TEST_F(Controls, AFieldEditsByCharactersWithinItsLimit)
{
    Show(R"({"Include": "Shared/InputField", "TextField": {"Text": "a", "Limit": 4}})");
    TextField& field = The<TextField>("Root");
    field.OnEndEdit.Add(Forever, [](const std::string& text) { Hear(text); });
    Tap("Root");
    Input::FeedComposition("jiang");
    StepFrames();
    // Text still being composed is shown in the field but is not yet part of its value.
    EXPECT_EQ(The<Label>("Shown").Text(), "ajiang");
    EXPECT_EQ(field.Text(), "a");

    Input::FeedComposition("");
    Input::FeedText("僵尸来了");
    Input::FeedKey(Key::Left);
    Input::FeedKey(Key::Backspace);
    StepFrames(3);
    Tap(Vec2{10, 10});
    // The limit of 4 counts characters, not bytes: "a" and three new ones fit, and 了 is left out.
    // Left puts the cursor before 来, and Backspace then takes out 尸.
    EXPECT_THAT(Heard(), ElementsAre("a僵来"));
    EXPECT_FALSE(Input::IsEnteringText());
}

TEST_F(Scrolling, ADragScrollsInPlaceOfAClickAndGlidesToRestInside)
{
    Show(R"({"Include": "Shared/ScrollList", "Rect": "600 600", "Override": {"Items": {"Children": [
        {"Name": "Top", "Style": "MainButton", "Rect": "* 500"}, {"Name": "Rest", "Style": "MainButton", "Rect": "* 3000"}]}}})");
    ScrollView& view = The<ScrollView>("Root");
    for (const char* name : {"Top", "Rest"})
        The<Button>(name).OnClick.Add(Forever, [name] { Hear(name); });
    // This point is below the view. The long button reaches that far, but its part outside must
    // not take taps.
    Tap(Vec2{540, 300});
    Drag({540, 900}, {540, 1100});
    EXPECT_THAT(Heard(), IsEmpty());
    StepSeconds(3);
    // The finger moved 200 pixels, so the rest is the glide after its release.
    EXPECT_GT(view.Offset(), 400);

    view.SetNormalizedPosition({0, 1});
    // From the very start the view can be pulled past its end, to a negative offset. It then has
    // to come back to exactly 0.
    Drag({540, 1100}, {540, 800});
    EXPECT_LT(view.Offset(), 0);
    StepSeconds(2);
    EXPECT_EQ(view.Offset(), 0);

    // The wheel moves far more than there is content. Unlike a drag it stops at the end, where the
    // normalized position is 0.
    Input::FeedWheel(-100);
    StepFrames();
    EXPECT_EQ(view.NormalizedPosition().y, 0);
}

TEST_F(Scrolling, AnAutomaticViewGrowsWithItsContentUpToItsLimit)
{
    Show(R"({"Include": "Shared/ScrollList", "Rect": {"At": "600 auto", "Max": [0, 500]},
        "Override": {"Items": {"Children": [{"Name": "Only", "Rect": "* 100"}]}}})");
    // With 100 pixels of content the view is as high as its items; with 900 it stops at the limit
    // of 500.
    EXPECT_EQ(The<ScrollView>("Root").ViewportLength(), The("Items").Size().y);
    The("Only").SetHeight(900);
    StepFrames();
    EXPECT_EQ(The("Root").Size().y, 500);
}

TEST_F(Scrolling, AListShowsAThousandItemsWithAFewCells)
{
    Show(R"({"Include": "Shared/ScrollList", "Rect": "600 320", "NumberList": {"CellPrefab": "NumberCell"}})");
    NumberList& list = The<NumberList>("Root");
    list.CountTo(1000);
    list.JumpTo(500);
    // The item jumped to comes first, which puts the second of three, 501, in the middle of the
    // view.
    EXPECT_THAT(list.Shown(), ElementsAre(500, 501, 502));
    EXPECT_NEAR(Rect::Of(list.CellAt(501)->Object()).ScreenBounds().Center().y, 960, 0.5);
    Drag({540, 900}, {540, 1050}, 5, 20);
    EXPECT_THAT(list.Shown(), ElementsAre(501, 502, 503, 504));
    // Only as many cells exist as were shown at once. The ones scrolled out were given new
    // numbers.
    EXPECT_EQ(The("Items").Object().ChildCount(), 4);

    list.CountTo(2);
    // The list was far beyond the second item and must come back to where there are still items.
    EXPECT_THAT(list.Shown(), ElementsAre(0, 1));
}

TEST_F(Scrolling, PagesSnapAndAFlickTurnsOne)
{
    Show(R"({"Rect": "800 600", "Scroller": {}, "NumberList": "NumberCell"})");
    NumberList& list = The<NumberList>("Root");
    Scroller& scroller = The<Scroller>("Root");
    list.CountTo(3);
    // 200 of the 800 pixels of a page are a quarter. Moved slowly, this is less than half a page,
    // so it falls back to 0.
    Drag({700, 960}, {500, 960}, 5, 20);
    EXPECT_NEAR(scroller.Position(), 0.25, 0.1);
    EXPECT_THAT(list.Shown(), ElementsAre(0, 1));
    StepSeconds(1);
    EXPECT_EQ(scroller.Position(), 0);

    // The same way moved quickly is a flick, which turns the page despite the short distance.
    Drag({700, 960}, {500, 960});
    StepSeconds(1);
    EXPECT_EQ(scroller.Position(), 1);
    EXPECT_THAT(list.Shown(), ElementsAre(1));
    // A cell is told its place in the view as a fraction, and the page at rest is in the middle.
    EXPECT_EQ(static_cast<NumberCell*>(list.CellAt(1))->Position, 0.5);
}

} // namespace
