/*
 * Sends completed-achievement events through PlayerEvents and checks the tips that the HUD puts up
 * for them. Tips are counted as children of the TopTip object, so the count covers the one on show
 * and those behind it.
 */
#include "config/phone/AchievementDatabase.h"
#include "framework/localization/Localize.h"
#include "game/support/HudTest.h"
#include "player/PlayerEvents.h"
#include "player/progress/AchievementBase.h"
#include "ui/dialogs/TopTips.h"
#include "ui/hud/Main.h"
#include "ui/hud/TopTip.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

class TopTips : public HudTest {
protected:
    static int Waiting() { return Hud().TopTip->Object().ChildCount(); }
};

TEST_F(TopTips, CompletionsShowOneAfterAnother)
{
    const AchievementConfigBase& config = *Config<AchievementDatabase>().AchievementConfigBases.front();
    for (int count = 0; count < 3; ++count) {
        std::shared_ptr<AchievementBase> achievement = config.Convert(AchievementType::MemorialDay);
        PlayerEvents::AchievementCompleted(achievement);
    }
    EXPECT_EQ(Waiting(), 3);
    EXPECT_THAT(TextOf("AchievementTip/Content"), testing::HasSubstr(Localize(config.Title)));
    StepSeconds(2);
    Photograph("AchievementTip");
    StepSeconds(2);
    // Four seconds have passed: the first tip is gone and two of three are left. Seven more
    // seconds must see both out.
    EXPECT_EQ(Waiting(), 2);
    StepSeconds(7);
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(TopTips, AnAchievementWithoutItsConfigurationKeepsTheTemplatesText)
{
    auto lost = Config<AchievementDatabase>().AchievementConfigBases.front()->Convert(AchievementType::MemorialDay);
    // Overwritten after the conversion, so the tip gets an achievement whose Guid no longer leads
    // to its configuration.
    lost->Guid = "gone";
    PlayerEvents::AchievementCompleted(lost);
    EXPECT_EQ(TextOf("AchievementTip/Content"), "Memorial unlocked: First Bite");
}

} // namespace
