/*
 * Plays the sample conversation on a test screen the way a player would, with fed touches and
 * stepped frames. The fixture supplies the dialogs before a test starts a story. Read waits for
 * one side's line and taps it away, so a test has to read the sides in the order in which the
 * story speaks.
 */
#include "engine/assets/Assets.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/MenuDialog.h"
#include "engine/flowchart/SayDialog.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"
#include "support/TestContent.h"
#include "support/TestScreen.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;

namespace {

class DialogueTest : public testing::Test {
protected:
    DialogueTest()
    {
        MountTestContent();
        Supply(SaySide::Left, "Dialogue/SayDialogLeft");
        Supply(SaySide::Right, "Dialogue/SayDialogRight");
        Supply(SaySide::Narrator, "Dialogue/NarratorSayDialog");
        MenuDialog::SetTemplate(Assets::Require<Template>("Dialogue/MenuDialog"));
    }

    static void Supply(SaySide side, const std::string& address)
    {
        SayDialog::Register(side, Assets::Require<Template>(address)->InstantiateInactive().Require<SayDialog>());
    }

    static void Tap(Vec2 point = {540, 1200})
    {
        Input::FeedTouchDown(0, point);
        Input::FeedTouchUp(0, point);
        StepFrames(3);
    }

    // Waits for the side's line to be typed out, and taps it away.
    std::string Read(SaySide side)
    {
        const SayDialog& dialog = SayDialog::For(side);
        // Both are asked because a dialog that has not begun its line is not typing either.
        EXPECT_TRUE(StepUntil([&] { return dialog.IsRunning() && !dialog.IsTyping(); }));
        EXPECT_FALSE(dialog.Text->IsCramped());
        Screen.SaveIfWanted("Say" + EnumName(side));
        // Copied before the tap, which lets the story go on and change the label.
        const std::string line = dialog.Text->Text();
        Tap();
        return line;
    }

    LoggedErrors Errors;
    TestScreen Screen;
};

TEST_F(DialogueTest, TapsCompleteLinesGoOnAndChooseAnAnswer)
{
    const Handle<SceneObject> story = Instantiate("Sample/Conversation");
    StepSeconds(0.3);
    const SayDialog& narrator = SayDialog::For(SaySide::Narrator);
    EXPECT_THAT(narrator.Text->Text().size(), testing::AllOf(testing::Gt(0u), testing::Lt(30u)));
    // The first tap only completes the line that is half typed; the tap inside Read below is the
    // one that goes on.
    Tap();
    EXPECT_FALSE(narrator.IsTyping());
    EXPECT_THAT(Read(SaySide::Narrator), testing::EndsWith("pick it up."));
    EXPECT_THAT(Read(SaySide::Right), testing::StartsWith("Visiting hours are <b>over</b>, stranger."));
    EXPECT_EQ(SayDialog::For(SaySide::Left).Name->Text(), "The Warden");
    Read(SaySide::Left);

    StepSeconds(0.3);
    Screen.SaveIfWanted("Menu");
    ASSERT_TRUE(story);
    // Aims at where the option was laid out. Its answer ends the story, so the handle turns false
    // and no button is left.
    Tap(Rect::Of(*SceneObject::FindAnywhere("Option2")).ScreenBounds().Center());
    EXPECT_FALSE(story);
    EXPECT_THAT(SceneObject::FindAllOfType<Button>(), testing::IsEmpty());
}

TEST_F(DialogueTest, ADialogGoesWhenItsStoryIsDestroyedOrSwitchedOff)
{
    SceneObject& story = *Instantiate("Sample/Conversation");
    StepSeconds(0.3);
    story.SetActive(false);
    StepSeconds(0.3);
    EXPECT_FALSE(SceneObject::FindOfType<SayDialog>());

    story.SetActive(true);
    for (const SaySide side : {SaySide::Narrator, SaySide::Right, SaySide::Left})
        Read(side);
    ASSERT_TRUE(SceneObject::FindOfType<MenuDialog>());
    story.Destroy();
    StepSeconds(0.3);
    EXPECT_THAT(SceneObject::FindAllOfType<Button>(), testing::IsEmpty());
}

TEST_F(DialogueTest, AStoryThatIsTalkedOverGoesOn)
{
    Instantiate("Sample/Conversation");
    Instantiate("Sample/Conversation");
    StepSeconds(0.3);
    // Both stories open with the narrator. The first loses that dialog to the second and goes on
    // to its next line, which brings up another dialog: two in all.
    EXPECT_EQ(SceneObject::FindAllOfType<SayDialog>().size(), 2u);
}

} // namespace
