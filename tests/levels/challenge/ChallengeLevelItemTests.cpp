/*
 * Builds schedule rows under the HUD and checks that a row's button works only with a configured
 * level and days left.
 */
#include "game/support/HudTest.h"
#include "levels/challenge/ChallengeLevelItem.h"
#include "levels/challenge/ChallengeLevelPanel.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

class ChallengeRows : public HudTest {};

TEST_F(ChallengeRows, OnlyAnOpenConfiguredLevelOpensItsPage)
{
    // Each refused case breaks one condition alone: 9001 has no days left, and 424242 has days but
    // no configured level.
    const struct {
        int LevelId;
        int Days;
        bool Opens;
    } cases[] = {{9001, 3, true}, {9001, 0, false}, {424242, 3, false}};
    for (const auto& [levelId, days, opens] : cases) {
        auto& row =
            Make<ChallengeLevelItem>(Assets::Require<Template>("Item/ChallengeLevelItem"), Game::HUD->DialogRoot);
        row.Init(levelId, days, {}, ChallengeLevelStyle::Normal);
        // Both are checked, as a closed row must neither take a press nor have a listener waiting
        // for one.
        EXPECT_EQ(row.OpenBtn->IsInteractable(), opens) << levelId << " " << days;
        EXPECT_EQ(row.OpenBtn->OnClick.HasListeners(), opens) << levelId << " " << days;
        EXPECT_EQ(row.LevelDays->Text(), std::to_string(days));
        row.Object().Destroy();
    }
}

} // namespace
