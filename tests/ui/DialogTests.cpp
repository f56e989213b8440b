/*
 * Exercises dialogs, windows, message boxes, the screen fade and the loading cover inside a HUD
 * that is stepped frame by frame. Samples and callbacks append short notes to s_Calls, and a test
 * compares the whole list, so a missing, repeated or misplaced call fails it. Opens finish over
 * later frames, so a test steps the clock before it looks at the result.
 */
#include "engine/widgets/Canvas.h"
#include "game/support/HudTest.h"
#include "support/TestContent.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"

namespace {

using namespace Gloamrun;
using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

std::vector<std::string> s_Calls;

// The lambda holds its own copy of the text, so the note can be made long after the argument is
// gone.
Callback<> Note(std::string call)
{
    return {Forever, [call] { s_Calls.push_back(call); }};
}

class SampleDialog : public Dialog {
public:
    void Init(const std::string& data)
    {
        s_Calls.push_back("init " + data);
        // Thrown before the nested request, so a failed Init leaves its own note and asks for
        // nothing more.
        if (data == "bad")
            throw std::runtime_error("bad data");
        // Asks for its own type while it is still being opened. The tests expect no "init nested",
        // so the request has to join the open under way; if it started one of its own, each Init
        // would lead to another.
        OpenDialog<SampleDialog>(std::string("nested"));
    }
    void OnOpen() override { s_Calls.push_back("open"); }
};

class SampleWindow : public Windows {
    void OnInit() override { s_Calls.push_back("init"); }
    void OnShow(const std::any&) override { s_Calls.push_back("show"); }
    void OnHide(const std::any&) override { s_Calls.push_back("hide"); }
};

REGISTER_TYPES(SampleDialog, SampleWindow);

class Dialogs : public HudTest {
protected:
    // Not the calls of an earlier test in the same process, nor those that the end of its dialogs made.
    Dialogs() { s_Calls.clear(); }

    // Called by the tests themselves rather than by the constructor, because one of them first
    // needs opens that find no screen.
    void AddSamples()
    {
        Content.Add("screens/Dialog/SampleDialog.json", R"({"SampleDialog": {}})");
        Content.Add("screens/Windows/SampleWindow.json", R"({"Rect": "fill", "SampleWindow": {}})");
    }

    TemporaryContent Content;
};

TEST_F(Dialogs, OpensOfOneLoadShareTheFirstCallersInstance)
{
    AddSamples();
    Dialog::OpenDialog<SampleDialog>(std::string("a"), {Forever, Note("first")});
    Dialog::OpenDialog<SampleDialog>(std::string("b"), {Forever, Note("second")});
    StepFrames(4);
    // Init gets the data of the first caller, so "b" appears nowhere, while both callers are still
    // called back, in the order they asked and before OnOpen.
    EXPECT_THAT(s_Calls, ElementsAre("init a", "first", "second", "open"));

    SampleDialog& later = Open<SampleDialog>(std::string("c"));
    // One instance shared by "a" and "b", and one for "c", whose request came after that load had
    // ended.
    EXPECT_EQ(Game::HUD->DialogRoot->ChildCount(), 2);

    s_Calls.clear();
    later.OnDisposeCallback.Add(Note("closed"));
    later.Dispose();
    // The second Dispose must do nothing: "closed" is noted once and the child count falls from 2
    // to 1, not to 0.
    later.Dispose();
    StepFrames();
    EXPECT_THAT(s_Calls, ElementsAre("closed"));
    EXPECT_EQ(Game::HUD->DialogRoot->ChildCount(), 1);
}

TEST_F(Dialogs, AFailedOpenDoesNotBlockTheNext)
{
    Dialog::OpenDialog<SampleDialog>(std::string("missing"), {Forever, Note("missing")});
    Windows::OpenWindowsAsync<SampleWindow>({Forever, Note("missing")});
    StepFrames(2);
    AddSamples();
    Dialog::OpenDialog<SampleDialog>(std::string("bad"));
    StepFrames(2);
    // Two errors come from the screens that do not exist yet and one from the exception in Init.
    EXPECT_THAT(Errors.Take(), SizeIs(3));

    Open<SampleDialog>(std::string("good"));
    OpenWindow<SampleWindow>();
    // No "missing" here: a failed open does not call back. "init bad" has no "open" after it, and
    // the next request starts afresh with its own data.
    EXPECT_THAT(s_Calls, ElementsAre("init bad", "init good", "open", "init", "show"));
}

TEST_F(Dialogs, AWindowIsKeptParkedAndCalledBackInMidSlide)
{
    AddSamples();
    const Handle<SampleWindow> window = OpenWindow<SampleWindow>();
    Windows::CloseWindows<SampleWindow>();
    StepFrames(2);
    // Two frames after closing, the window is still sliding. The same object must come back, and
    // its position must be 0 at once.
    EXPECT_EQ(&OpenWindow<SampleWindow>(), window.Get());
    EXPECT_EQ(The("WindowsRoot/SampleWindow").AnchoredPosition().y, 0);

    Windows::HideAll();
    StepSeconds(0.5);
    // Hiding what is already hidden must not call OnHide again.
    Windows::HideAll();
    EXPECT_FALSE(Windows::IsActive<SampleWindow>());
    EXPECT_FALSE(Shows("WindowsRoot"));

    window->Dispose();
    OpenWindow<SampleWindow>();
    // The second "show" has no "init" before it because the parked window was reused. After
    // Dispose there is nothing left to reuse, so "init" comes again.
    EXPECT_THAT(s_Calls, ElementsAre("init", "show", "hide", "show", "hide", "init", "show"));
}

TEST_F(Dialogs, AMessageBoxsButtonRunsItsActionAndCloses)
{
    // Opens a second box from within the action of the first. Closing the first must not take the
    // new one with it, and the path "TipDialog" must then lead to the new one.
    const Callback<> askAgain{Forever, [] { TipDialog::Show(TipType::Warning, "Really?", Note("ok")); }};
    TipDialog::Show(TipType::Tip, "Feed the horde with the last of the brains?", {{"Yes", askAgain}, {"No"}});
    StepSeconds(0.5);
    Photograph("MessageBox");
    EXPECT_EQ(TextOf("TipDialog/Button1"), "No");
    // Every button is made from the one template.
    EXPECT_EQ(The<Image>("TipDialog/Button1").GetSprite(), The<Image>("TipDialog/Button0").GetSprite());

    Tap("TipDialog/Button0");
    EXPECT_EQ(TextOf("TipDialog/Content"), "Really?");
    EXPECT_EQ(TextOf("TipDialog/Button0"), "OK");
    Tap("TipDialog/Button0");
    EXPECT_THAT(s_Calls, ElementsAre("ok"));
    EXPECT_FALSE(Shows("TipDialog"));
}

TEST_F(Dialogs, ANewScreenFadeReplacesTheRunningOne)
{
    Game::HUD->FadeScreen(1, 0, Note("at once"));
    Game::HUD->FadeScreen(0.5f, 1, Note("replaced"));
    StepFrames(3);
    // Three frames are far less than the second that the running fade takes, so it is cut off and
    // its callback is dropped. Fading to 0 ends with the screen disabled.
    Game::HUD->FadeScreen(0, 1, Note("last"));
    StepSeconds(2);
    EXPECT_THAT(s_Calls, ElementsAre("at once", "last"));
    EXPECT_FALSE(Game::HUD->Screen->IsEnabled());
}

TEST_F(Dialogs, TheLoadingCoverCallsBackOnceAndStaysWhenShownInMidOpening)
{
    Loading& loading = *Game::HUD->Loading;
    // Hide is asked for from the callback of Show, so "clear" can only be noted after the cover
    // has opened and cleared again.
    loading.Show(LoadingStageType::Game, {Forever, [&] { loading.Hide(LoadingStageType::Map, Note("clear")); }});
    StepSeconds(0.25);
    Photograph("LoadingCover");
    EXPECT_THAT(s_Calls, SizeIs(0));
    // The first element names the pair type, which lets the second be a bare brace list.
    for (const auto& [runner, name] : {std::pair{loading.Zombie, "loading_zombie"}, {loading.Human, "loading_humen"}}) {
        const Asset<Sprite>& frame = runner->Object().Require<Image>().GetSprite();
        ASSERT_TRUE(frame);
        EXPECT_THAT(frame->Name, testing::StartsWith(name));
    }
    StepSeconds(2);
    EXPECT_THAT(s_Calls, ElementsAre("clear"));
    EXPECT_FALSE(loading.Canvas->IsEnabled());

    loading.Hide(LoadingStageType::Map);
    // Show follows Hide with no frame between them. The later request wins: the cover is enabled
    // after two seconds, and the old "clear" is not called again.
    loading.Show(LoadingStageType::Map);
    StepSeconds(2);
    EXPECT_THAT(s_Calls, SizeIs(1));
    EXPECT_TRUE(loading.Canvas->IsEnabled());
}

} // namespace
