/*
 * Instantiates the screen templates one after another, in three languages and two screen heights,
 * and checks that texts fit and controls stay on the screen. Each template is created inactive,
 * stripped of its scripts, placed under a canvas if it needs one, and then revealed. Visible parts
 * are judged first, then hidden parts are shown in turn and put back. Errors logged along the way
 * are collected for each address.
 */
#include "engine/assets/Assets.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Scrollable.h"
#include "engine/widgets/WidgetGroup.h"
#include "engine/widgets/WorldText.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/support/FrameworkTest.h"
#include "support/TestContent.h"
#include "support/TestScreen.h"

namespace {

using namespace QuorvexFramework;
using namespace Testing;

constexpr int TallScreenNotch = 90;
constexpr Color Dusk = Color::FromBytes(86, 90, 107);

// Marks an object whose controls wait beyond the edge until a script brings them in.
constexpr std::string_view OffScreenTag = "OffScreen";

// The game's own templates and the gallery; GLOAMRUN_TEMPLATE narrows them to the addresses that begin with it.
std::vector<std::string> TemplateAddresses()
{
    // A set, since files found before the test content is mounted can turn up again in the second
    // search. It also gives the addresses a fixed order.
    std::set<std::string> addresses;
    for (const ContentFile* file : ContentFiles::WithLabels({"screens"}, ".json"))
        addresses.insert(file->Address);
    MountTestContent();
    for (const ContentFile* file : ContentFiles::WithLabels({"screens", "Gallery"}, ".json"))
        addresses.insert(file->Address);
    const char* wanted = std::getenv("GLOAMRUN_TEMPLATE");
    std::erase_if(addresses, [&](const std::string& address) {
        // Without the variable, everything but Theme stays. A value of "Item/" would keep
        // "Item/BlogItem" and drop the rest.
        return address == "Theme" || (wanted && !address.starts_with(wanted));
    });
    return {addresses.begin(), addresses.end()};
}

// Scripts need a running game. Their fields are bound by now, and only the widgets stay.
void RemoveScripts(SceneObject& root)
{
    for (Component* component : root.GetAllInChildren<Component>()) {
        // Rects stay along with the widgets, because the later checks measure the layout through
        // them.
        if (!dynamic_cast<Widget*>(component) && !dynamic_cast<Rect*>(component))
            component->DestroyComponent();
    }
    StepFrames();
}

// True if some widget has no canvas above it. WorldText does not count, as it is meant to work
// without one.
bool NeedsCanvas(const SceneObject& root)
{
    return std::ranges::any_of(root.GetAllInChildren<Widget>(), [](Widget* widget) {
        return !dynamic_cast<WorldText*>(widget) && !Canvas::RootOf(widget->Object());
    });
}

// Undoes the usual ways a template starts out invisible: faded groups, disabled canvases and an
// inactive root. The frames afterwards let the layout settle before anything is measured.
void Reveal(SceneObject& root)
{
    for (WidgetGroup* group : root.GetAllInChildren<WidgetGroup>())
        group->Alpha = 1;
    for (Canvas* canvas : root.GetAllInChildren<Canvas>())
        canvas->SetEnabled(true);
    root.SetActive(true);
    StepFrames(2);
}

bool MayLeaveScreen(const SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    // Climbs through the parents until a tag or a Scrollable is found or the root is passed. A
    // Scrollable excuses what lies inside it, not itself: a list must be on the screen, its rows
    // need not be.
    return object.Tag == OffScreenTag || (parent && (parent->Get<Scrollable>() || MayLeaveScreen(*parent)));
}

void ExpectTextsFit(const SceneObject& root)
{
    for (const Label* label : root.GetAllInChildren<Label>()) {
        const std::string place = label->Object().Path() + ": " + label->Text();
        // Labels that are not running are left to ExpectHiddenTextsFit, which shows them first.
        if (!label->IsRunning())
            continue;
        EXPECT_FALSE(label->Text().starts_with("<NoKey>")) << place;
        EXPECT_FALSE(label->IsCramped()) << "the text overflows its box in " << place;
    }
}

void ExpectControlsOnScreen(const SceneObject& root)
{
    // One unit of slack on each side, so that rounding at the edge does not count as leaving the
    // screen.
    const Box screen{{-1, -1}, Screen::Size() + 1};
    for (const Control* control : root.GetAllInChildren<Control>()) {
        const Canvas* canvas = Canvas::RootOf(control->Object());
        // Canvases in other spaces are skipped, as their controls are not tied to the screen's
        // edges. Reading the canvas relies on the test having put templates without one under the
        // stage.
        if (!control->IsRunning() || canvas->Space != CanvasSpace::Screen || MayLeaveScreen(control->Object()))
            continue;
        const Box bounds = control->GetRect().ScreenBounds();
        EXPECT_TRUE(screen.Contains(bounds.Min) && screen.Contains(bounds.Max))
            << control->Object().Path() << " is off the screen";
    }
}

// One at a time, since hidden objects are often alternatives that share a place.
void ExpectHiddenTextsFit(SceneObject& object)
{
    const bool wasHidden = !object.IsActiveSelf();
    if (wasHidden) {
        object.SetActive(true);
        // No frame passes between showing and checking, so the layout has to be rebuilt by hand.
        Rect::RebuildAllLayouts();
        ExpectTextsFit(object);
    }
    for (int index = 0; index < object.ChildCount(); ++index)
        ExpectHiddenTextsFit(object.Child(index));
    // Restored after the children have been visited, since they can be judged only while their
    // parent shows, and before the next sibling is, so that alternatives never overlap.
    object.SetActive(!wasHidden);
}

class EveryTemplate : public FrameworkTest, public testing::WithParamInterface<std::tuple<Language, int>> {};

TEST_P(EveryTemplate, BindsItsFieldsAndFitsTheScreen)
{
    const auto [language, height] = GetParam();
    // The 1920 screen has no notch; the 2280 one loses 90 to it.
    TestScreen screen({1080, height}, height > 1920 ? TallScreenNotch : 0);
    // The language is loaded before any template is created, so that labels start with the right
    // texts.
    Service<LocalizationComponent>().SetLanguage(language);
    Service<LocalizationComponent>().LoadLanguageDictionary();
    Camera::Main().Background = Dusk;
    SceneObject& stage = SceneObject::Create("Stage");
    stage.Add<Canvas>();

    const std::vector<std::string> addresses = TemplateAddresses();
    ASSERT_FALSE(addresses.empty());
    // Taken by value because the slashes are replaced further down to make a file name:
    // "Item/BlogItem" becomes "Item-BlogItem".
    for (std::string address : addresses) {
        SCOPED_TRACE(address);
        if (const Asset<Template> source = Assets::Load<Template>(address)) {
            // Created inactive so that scripts can be removed before they would start.
            SceneObject& root = source->InstantiateInactive();
            RemoveScripts(root);
            if (NeedsCanvas(root))
                root.SetParent(&stage);
            Reveal(root);
            std::ranges::replace(address, '/', '-');
            if (root.GetInChildren<Graphic>())
                screen.SaveIfWanted(fmt::format("{}.{}.{}", address, EnumName(language), height));
            ExpectTextsFit(root);
            ExpectControlsOnScreen(root);
            // Comes last, as it switches objects on and off.
            ExpectHiddenTextsFit(root);
            root.Destroy();
        }
        // Stands outside the condition, so that a template that fails to load is reported under
        // its own address as well.
        EXPECT_THAT(Errors.Take(), testing::IsEmpty());
    }
}

// Three languages times two heights make six runs, each named after its pair, such as English1920.
INSTANTIATE_TEST_SUITE_P(
    Screens, EveryTemplate,
    testing::Combine(testing::Values(Language::English, Language::ChineseSimplified, Language::ChineseTraditional),
                     testing::Values(1920, 2280)),
    [](const auto& info) { return EnumName(std::get<0>(info.param)) + std::to_string(std::get<1>(info.param)); });

} // namespace
