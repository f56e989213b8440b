#include "engine/flowchart/Flowchart.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/WidgetGroup.h"
#include "game/SpawnQuad.h"
#include "game/support/GameTest.h"
#include "levels/goals/GoalComponent.h"
#include "player/UserData.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

class FirstHour : public GameTest {
protected:
    static bool IsStoryRunning() { return !SceneObject::FindAllOfType<Flowchart>().empty(); }

    // Reads the line that shows, or taps the spotlight's hole. False when nothing waits for the player.
    static bool PlayOneStep()
    {
        for (const char* side : {"NarratorSayDialog", "SayDialogLeft", "SayDialogRight"}) {
            SceneObject* dialog = SceneObject::FindAnywhere(side);
            if (dialog && dialog->IsActive()) {
                StepSeconds(3);
                dialog->At("Tap").Require<Button>().Press();
                StepSeconds(0.5);
                return true;
            }
        }
        const Handle<SceneObject> mask = Game::HUD->CommonMask;
        if (mask->IsActive() && mask->ChildCount() > 0) {
            StepSeconds(1.5);
            const auto corners = Rect::Of(mask->Child(0)).WorldCorners();
            TapWorld((corners[0] + corners[2]) / 2.0f);
            StepSeconds(2);
            return true;
        }
        return false;
    }

    static void EnterPrison()
    {
        SkipToPrison();
        for (int i = 0; i < 100 && !IsStoryRunning(); ++i)
            StepSeconds(0.1);
        ASSERT_TRUE(IsStoryRunning());
    }
};

TEST_F(FirstHour, ThePrisonStoryCanBeBrokenOffAtEveryStepAndPlaysAgainWithoutPilingUp)
{
    EnterPrison();
    const float bonusTimes = Player().GetStatValue(StatType::ZombieBasicAttributesTimes);
    int steps = 0;
    while (PlayOneStep())
        ++steps;
    EXPECT_GE(steps, 7);
    EXPECT_FALSE(IsStoryRunning());

    for (int stop = 0; stop <= steps; ++stop) {
        Restart();
        EnterPrison();
        for (int i = 0; i < stop; ++i)
            PlayOneStep();
        Restart();
        EnterPrison();
        EXPECT_FLOAT_EQ(Player().GetStatValue(StatType::ZombieBasicAttributesTimes), bonusTimes) << stop;
        while (PlayOneStep()) {
        }
        EXPECT_FALSE(IsStoryRunning()) << stop;
        EXPECT_TRUE(Game::MainHUD()->Object().Require<WidgetGroup>().Interactable) << stop;
        EXPECT_TRUE(SpawnQuad::Instance().CanControl) << stop;
        EXPECT_FALSE(Game::HUD->CommonMask->IsActiveSelf()) << stop;
        EXPECT_LE(Game::HUD->Screen->Alpha(), 0) << stop;
        EXPECT_THAT(Player().GetSelectTeam().UnitIds, testing::ElementsAre(10007, 10000, -1, -1, -1, -1)) << stop;
    }
}

} // namespace
