/*
 * Checks quest rows, pictorial book cells and the masking of secret achievement names. The fixture
 * instantiates item templates straight under the HUD's dialog root, and the tests then feed them
 * quests or book entries built in memory. Presses go through the real buttons, and results are
 * read back from both the widgets and the shared quest object, since a row writes its claim into
 * the quest it was given. Layout is measured after frames have been stepped.
 */
#include "config/phone/QuestDatabase.h"
#include "game/support/HudTest.h"
#include "player/progress/PictorialBook.h"
#include "player/progress/Quest.h"
#include "support/Frames.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/AchievementDetailDialog.h"
#include "ui/dialogs/DailyQuestItem.h"
#include "ui/dialogs/PictorialBookDetailDialog.h"
#include "ui/dialogs/PictorialBookItem.h"
#include "ui/hud/HUDComponent.h"

#include <span>

namespace {

using namespace Gloamrun;
using namespace Testing;

TEST(AchievementCertificates, ASecretShowsOneMarkForEachCharacter)
{
    EXPECT_EQ(AchievementDetailDialog::Secret("Twelve chars"), "????????????");
    // Six bytes but two UTF-8 characters, so the mask has to count characters; counting bytes
    // would give six marks.
    EXPECT_EQ(AchievementDetailDialog::Secret("\xE5\xB0\xB8\xE4\xBD\x93"), "??");
    EXPECT_EQ(AchievementDetailDialog::Secret(""), "");
}

class ProgressItems : public HudTest {
protected:
    // The new item lives under the HUD's dialog root, so several rows made in one test stand there
    // side by side.
    template <class T>
    static T& Add(const char* address)
    {
        return Make<T>(Assets::Require<Template>(address), Game::HUD->DialogRoot);
    }
};

TEST_F(ProgressItems, AQuestIsClaimedOnceAndKeepsItsRewards)
{
    const QuestGroupConfig& group = Config<QuestDatabase>().Values.at(1);
    std::shared_ptr<QuestBase> quest = group.QuestConfigs.front()->Convert();
    // The group is linked by hand here, before Init reads the quest.
    quest->GroupGuid = group.Guid;
    quest->Status = QuestStatus::Complete;

    auto& row = Add<DailyQuestItem>("Item/DailyQuestItem");
    row.Init(quest);
    row.SetBackgroundIndex(5);
    EXPECT_EQ(row.Background->GetSprite().Address(), "Phone/smartphone_dailyMission_rank2");
    int claims = 0;
    row.OnClickClaim.Add(Forever, [&claims] { ++claims; });
    ASSERT_TRUE(row.ClaimBtn->IsInteractable());
    row.ClaimBtn->Press();
    // The second press stands for a double tap: the listener must have run once in total.
    row.ClaimBtn->Press();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(quest->Status, QuestStatus::Claim);
    // The test never adds rewards itself, so the list has to be filled by the time the claim is
    // over.
    EXPECT_FALSE(quest->QuestRewards.empty());
    EXPECT_FALSE(IsShown(row.ClaimBtn));
    EXPECT_TRUE(IsShown(row.ClaimBtnImage));

    // Drawn again, as after a reload, it lists the same rewards.
    const std::string listed = row.RewardText->Text();
    auto& again = Add<DailyQuestItem>("Item/DailyQuestItem");
    again.Init(quest);
    EXPECT_EQ(again.RewardText->Text(), listed);
    EXPECT_TRUE(IsShown(again.ClaimBtnImage));
}

// However many rewards a claimed quest lists, they keep their size and stay on the card, which grows for them.
TEST_F(ProgressItems, AClaimedQuestsRewardsFitOnItsCard)
{
    const QuestGroupConfig& group = Config<QuestDatabase>().Values.at(1);
    const CurrencyType currencies[] = {CurrencyType::BuildingMaterial, CurrencyType::BiologicalMaterial,
                                       CurrencyType::Inspiration};
    // Builds a fresh quest and card with the given number of rewards, from 0 to 3, the size of the
    // currency array. With 2 it takes BuildingMaterial and BiologicalMaterial, 6 of each. With 0
    // the quest stays NotComplete and gives the plain card to compare with.
    const auto rowFor = [&](int rewards) -> DailyQuestItem& {
        std::shared_ptr<QuestBase> quest = group.QuestConfigs.front()->Convert();
        quest->GroupGuid = group.Guid;
        quest->Status = rewards > 0 ? QuestStatus::Claim : QuestStatus::NotComplete;
        for (const CurrencyType type : std::span(currencies).first(rewards))
            quest->QuestRewards.push_back(GoalReward::GetGoalReward(type, 6));
        auto& row = Add<DailyQuestItem>("Item/DailyQuestItem");
        row.Init(quest);
        // The layout gets frames to settle before the caller measures the card.
        StepFrames();
        return row;
    };
    const float plainHeight = Rect::Of(rowFor(0).Object()).Size().y;
    float lastHeight = 0;
    // The counts must rise, because each card is compared with the one before it.
    for (const int rewards : {1, 2, 3}) {
        DailyQuestItem& row = rowFor(rewards);
        const Box card = Rect::Of(row.Object()).ScreenBounds();
        const Box lines = row.RewardText->GetRect().ScreenBounds();
        EXPECT_FALSE(row.RewardText->IsCramped()) << rewards;
        // A glyph at the label's own font size shows that the text was not shrunk to fit.
        EXPECT_EQ(row.RewardText->Shown().Glyphs().front().Size, row.RewardText->FontSize()) << rewards;
        // The small step back lets the text end exactly on the card's far edge.
        EXPECT_TRUE(card.Contains(lines.Min) && card.Contains(lines.Max - 0.01f)) << rewards;
        EXPECT_GE(Rect::Of(row.Object()).Size().y, std::max(plainHeight, lastHeight)) << rewards;
        lastHeight = Rect::Of(row.Object()).Size().y;
    }
    // The loop accepts equal heights, so this strict check is what proves that three rewards make
    // the card grow.
    EXPECT_GT(lastHeight, plainHeight);
}

TEST_F(ProgressItems, ABookCellIsDarkUntilFoundAndNewOnlyOnce)
{
    auto unknown = std::make_shared<UnitPictorialBookItem>();
    unknown->Id = 52;
    auto& cell = Add<PictorialBookItem>("Item/PictorialBookItem");
    cell.Init(unknown);
    EXPECT_EQ(cell.Name->Text(), AchievementDetailDialog::Secret(unknown->GetName()));
    // An entry not yet found has no details to open, so its button must do nothing.
    EXPECT_FALSE(cell.Object().Require<Button>().OnClick.HasListeners());

    auto found = std::make_shared<UnitPictorialBookItem>();
    found->Id = 52;
    found->Status = PictorialBookItemStatus::Complete;
    found->IsNew = true;
    cell.UpdateData(found);
    EXPECT_EQ(cell.Name->Text(), found->GetName());
    EXPECT_TRUE(cell.IsNew->IsActiveSelf());
    // The same entry is drawn a second time with nothing changed by the test, so the first drawing
    // must have used up the new mark.
    cell.UpdateData(found);
    EXPECT_FALSE(cell.IsNew->IsActiveSelf());

    cell.Object().Require<Button>().Press();
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("PictorialBookDetailDialog/Type"),
              Localize("[PictorialBookDetailDialog.c7e346590137d6cf52f0b87d22a6c466]"));
    Photograph("BookEntry");
}

} // namespace
