#include "config/phone/QuestDatabase.h"
#include "game/support/HudTest.h"
#include "player/progress/PictorialBook.h"
#include "player/progress/Quest.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/AchievementDetailDialog.h"
#include "ui/dialogs/DailyQuestItem.h"
#include "ui/dialogs/PictorialBookDetailDialog.h"
#include "ui/dialogs/PictorialBookItem.h"
#include "ui/hud/HUDComponent.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

TEST(AchievementCertificates, ASecretShowsOneMarkForEachCharacter)
{
    EXPECT_EQ(AchievementDetailDialog::Secret("Twelve chars"), "????????????");
    EXPECT_EQ(AchievementDetailDialog::Secret("\xE5\xB0\xB8\xE4\xBD\x93"), "??");
    EXPECT_EQ(AchievementDetailDialog::Secret(""), "");
}

class ProgressItems : public HudTest {
protected:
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
    row.ClaimBtn->Press();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(quest->Status, QuestStatus::Claim);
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

TEST_F(ProgressItems, ABookCellIsDarkUntilFoundAndNewOnlyOnce)
{
    auto unknown = std::make_shared<UnitPictorialBookItem>();
    unknown->Id = 52;
    auto& cell = Add<PictorialBookItem>("Item/PictorialBookItem");
    cell.Init(unknown);
    EXPECT_EQ(cell.Name->Text(), AchievementDetailDialog::Secret(unknown->GetName()));
    EXPECT_FALSE(cell.Object().Require<Button>().OnClick.HasListeners());

    auto found = std::make_shared<UnitPictorialBookItem>();
    found->Id = 52;
    found->Status = PictorialBookItemStatus::Complete;
    found->IsNew = true;
    cell.UpdateData(found);
    EXPECT_EQ(cell.Name->Text(), found->GetName());
    EXPECT_TRUE(cell.IsNew->IsActiveSelf());
    cell.UpdateData(found);
    EXPECT_FALSE(cell.IsNew->IsActiveSelf());

    cell.Object().Require<Button>().Press();
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("PictorialBookDetailDialog/Type"),
              Localize("[PictorialBookDetailDialog.c7e346590137d6cf52f0b87d22a6c466]"));
    Photograph("BookEntry");
}

} // namespace
