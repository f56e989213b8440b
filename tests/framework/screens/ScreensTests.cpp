/*
 * Drives the framework's splash, toasts, dialogs, tabs and small widgets through running services.
 * A test calls a service or builds a widget from JSON, steps frames or seconds so that animations
 * and deferred work run, then reads the scene. Most outcomes depend on that stepping, so the
 * position of a step among the calls is part of what is tested.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/screens/DialogComponent.h"
#include "framework/screens/SplashComponent.h"
#include "framework/screens/ToastComponent.h"
#include "framework/support/FrameworkTest.h"
#include "framework/widgets/CreatePrefabFromFolder.h"
#include "framework/widgets/DeviceBridge.h"
#include "framework/widgets/Graphics.h"
#include "framework/widgets/Tab.h"
#include "support/TestContent.h"
#include "support/TestScreen.h"

using namespace QuorvexFramework;
using namespace Testing;
using testing::ElementsAre;

namespace {

class FrameworkScreens : public FrameworkTest {
protected:
    FrameworkScreens() : FrameworkTest("Framework/Root") {}

    // Labels come in the order of the search below the overlay, so comparing the whole list also
    // catches leftover or doubled texts.
    std::vector<std::string> OverlayTexts() const
    {
        std::vector<std::string> texts;
        for (const Label* label : Services->At("Overlay").GetAllInChildren<Label>())
            texts.push_back(label->Text());
        return texts;
    }

    static SceneObject& Build(std::string_view json)
    {
        return Template::FromData(Json::Parse(json), "test")->Instantiate();
    }

    // A member of the derived class, so it is made after the base has started the services and
    // goes before they shut down.
    TestScreen Screen{{540, 960}, 30};
};

} // namespace

TEST_F(FrameworkScreens, SplashWaitsForBothItsAnimationAndTheGame)
{
    int hides = 0;
    Service<SplashComponent>().AddHideEvent({Forever, [&] { ++hides; }});
    // Asking to hide is half of the condition: 0.8 seconds in, the animation still runs and no
    // callback has come.
    Service<SplashComponent>().HideSplash();
    StepSeconds(0.8);
    Screen.SaveIfWanted("Splash");
    Service<LocalizationComponent>().ChangeLanguage(Language::ChineseTraditional);
    StepFrames();
    Screen.SaveIfWanted("SplashChinese");
    EXPECT_EQ(hides, 0);
    StepSeconds(2.2);
    EXPECT_FALSE(Services->At("Splash").Require<Canvas>().IsEnabled());
    // Added after the splash has gone, this callback runs at once. The first added 1 and this one
    // adds 10, so 11 also shows that neither ran twice.
    Service<SplashComponent>().AddHideEvent({Forever, [&] { hides += 10; }});
    EXPECT_EQ(hides, 11);

    // Now the other order: the animation ends first and the splash stays until HideSplash, which
    // then acts without another frame. The setting has to be in place before Restart.
    BuildConfiguration::Instance().R18 = true;
    Restart();
    StepSeconds(2);
    EXPECT_FALSE(Service<SplashComponent>().IsHide());
    Service<SplashComponent>().HideSplash();
    EXPECT_TRUE(Service<SplashComponent>().IsHide()) << "the variant without the announcement is shorter";
}

TEST_F(FrameworkScreens, EachToastShowsOnceWhileItRises)
{
    const std::string longText = "Thank you! Your feedback is shambling toward us as fast as it can.";
    auto& toasts = Service<ToastComponent>();
    toasts.MakeText("Sent");
    toasts.MakeText("Sent");
    StepSeconds(0.6);
    toasts.MakeText(longText);
    StepFrames();
    Screen.SaveIfWanted("Toast");
    EXPECT_THAT(OverlayTexts(), ElementsAre("Sent", longText));
    // The first toast, 1.1 seconds old, has gone and its text may show again; the long one, at 0.5
    // seconds, still blocks its double.
    StepSeconds(0.5);
    toasts.MakeText(longText);
    toasts.MakeText("Sent");
    EXPECT_THAT(OverlayTexts(), ElementsAre(longText, "Sent"));
}

TEST_F(FrameworkScreens, WaitingGoesByRealTime)
{
    auto& toasts = Service<ToastComponent>();
    Service<SplashComponent>().ReallyHide();
    Time::SetScale(0);
    toasts.StartWaiting(0.5f);
    // The stopped wait of 0.5 seconds must not end its successor, which still shows at 0.9 seconds
    // and is over at 1.1.
    toasts.StopWaiting();
    toasts.StartWaiting(1);
    StepSeconds(0.9);
    Screen.SaveIfWanted("Waiting");
    EXPECT_TRUE(toasts.Waiting->IsActive());
    StepSeconds(0.2);
    EXPECT_FALSE(toasts.Waiting->IsActive());
}

TEST_F(FrameworkScreens, EachDialogAnswersOnceForItself)
{
    std::vector<DialogResult> answers;
    const Callback<DialogResult> note{Forever, [&](DialogResult answer) { answers.push_back(answer); }};
    auto& dialogs = Service<DialogComponent>();
    dialogs.Show("Leave town?", "Your horde is still hungry. Do you want to save before you go?",
                 DialogButton::YesNoCancel, note, {"Cancel", "Yes", "No"});
    StepFrames();
    Screen.SaveIfWanted("PlainDialog");
    // Both dialogs are now open. Three labels and two give 5 buttons: indices 0 to 2 belong to the
    // first dialog, 3 and 4 to the second.
    dialogs.Show("Title", "Content", DialogButton::YesNoCancel, note, {"First", "Second"});

    const std::vector<Button*> buttons = dialogs.Object().GetAllInChildren<Button>();
    ASSERT_EQ(buttons.size(), 5u);
    // Index 2 answers No. The press on index 1 comes before a frame has passed and must not add a
    // second answer.
    buttons[2]->Press();
    buttons[1]->Press();
    StepFrames();
    EXPECT_THAT(OverlayTexts(), ElementsAre("Title", "Content", "First", "Second"));
    buttons[3]->Press();
    EXPECT_THAT(answers, ElementsAre(DialogResult::No, DialogResult::Cancel));
}

TEST_F(FrameworkScreens, TabsTellWhetherTheirPageWasShownBefore)
{
    const TemporaryContent content;
    content.Add("screens/Page.json", "{}");
    Tab& tabs = Build(R"({"Canvas": {}, "Tab": {"Toggle": "Shared/Tab", "Page": "Page"}, "Children": [
        {"Name": "Navigation", "Row": 0, "ToggleGroup": {}}, {"Name": "Content"}]})")
                    .Require<Tab>();
    std::string shown;
    // Each callback copies name, which dies with its iteration, but shares shown. A plus marks a
    // page that was shown before.
    for (const std::string name : {"a", "b"})
        tabs.AddTab(name,
                    {Forever, [&shown, name](SceneObject&, bool before) { shown += name + (before ? "+" : ""); }});
    tabs.Refresh();
    // The work waits for the next frame: nothing is reported yet, and two calls still lead to two
    // toggles, not four.
    tabs.Refresh();
    EXPECT_EQ(shown, "");
    StepFrames();
    ASSERT_EQ(tabs.Toggles.size(), 2u);
    EXPECT_LT(tabs.Navigation->At("0").Position().x, tabs.Navigation->At("1").Position().x);

    tabs.Toggles[1]->SetOn(true);
    tabs.Toggles[0]->SetOn(true);
    EXPECT_TRUE(tabs.Pages[0]->IsActive() && !tabs.Pages[1]->IsActive());
    tabs.RefreshEnableTab();
    tabs.ResetAllTab();
    tabs.Toggles[1]->SetOn(true);
    // In order: a, b, then a+ on the return to a, then a and b without a plus, because the refresh
    // and the reset make pages count as new.
    EXPECT_EQ(shown, "aba+ab");
}

TEST_F(FrameworkScreens, SmallWidgetsFitAndAskTheDevice)
{
    int ticks = 0;
    DeviceBridge::UIImpactFeedback = [&] { ++ticks; };
    Host::OverrideBatteryLevel(0.856f);
    SceneObject& screen = Build(R"({"Canvas": {}, "BatteryText": {}, "Children": [
        {"Name": "Page", "Rect": "fill", "UIAdapter": {}, "ClickHandler": {"Audio": "UISound_Coins", "Feedback": true}},
        {"Name": "Bar", "Rect": "300 50", "WidthScaleAdapter": 720, "Hyperlink": "https://example.org/"}]})");
    PointerEvent tap;
    // Both children get a tap, but only Page asks for feedback, hence a single tick.
    for (ClickTarget* target : screen.GetAllInChildren<ClickTarget>())
        target->OnPointerClick(tap);
    StepFrames();

    // 1080 units on 540 pixels make two units a pixel: 960 pixels give 1920, and the 30 passed to
    // Screen takes off 60.
    EXPECT_EQ(Rect::Of(screen.At("Page")).Size(), Vec2(1080, 1860));
    // The width grows by canvas width over 720, so 300 * 1080 / 720 = 450; the height stays.
    EXPECT_EQ(Rect::Of(screen.At("Bar")).Size(), Vec2(450, 50));
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(Service<AudioComponent>().AudioClips.Contains(AudioEnum::UISound_Coins));
    EXPECT_THAT(Host::OpenedLinks(), ElementsAre("https://example.org/"));
    EXPECT_EQ(screen.Require<BatteryText>().Text(), "86%");
    Host::OverrideBatteryLevel(-1);
    StepFrames();
    EXPECT_EQ(screen.Require<BatteryText>().Text(), "");
}

TEST_F(FrameworkScreens, FolderPathsBecomeChainsOfObjects)
{
    SceneObject& root = SceneObject::Create("Root");
    auto& builder = SceneObject::Create("Builder").Add<CreatePrefabFromFolder>();
    // The builder has to reuse this object as the first link; a second A would raise the child
    // count of Root.
    SceneObject& existing = SceneObject::Create("A", &root);

    SceneObject* last = builder.CreateTransform(&root, "A\\B\\C");
    EXPECT_EQ(last->Path(), "Root/A/B/C");
    EXPECT_EQ(builder.CreateTransform(&root, "A\\B\\C"), last);
    EXPECT_EQ(builder.CreateTransform(&root, "A\\D")->Parent(), &existing);
    EXPECT_EQ(root.Children().size(), 1u);
    EXPECT_EQ(existing.Children().size(), 2u);
}
