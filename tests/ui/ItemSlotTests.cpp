/*
 * Checks what item slots show and allow for a reward, a market offer and a building upgrade. A
 * slot is built from its template under the HUD's dialog root and filled by Init; after a change
 * to the offer or the player, it shows the new state only when Refresh or Init is called again.
 */
#include "config/Constant.h"
#include "config/base/MotherBaseBuildingDatabase.h"
#include "config/store/ItemDatabase.h"
#include "game/support/HudTest.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"
#include "ui/items/ItemSlots.h"
#include "ui/items/RewardItemSlot.h"
#include "ui/items/SelectUpgradeMotherBaseBuildingProfileItem.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

constexpr int Permit = Constant::BuildingUpgradeApplyId;

class ItemSlots : public HudTest {
protected:
    template <class Slot>
    static Slot& Add(const std::string& address)
    {
        Slot& slot = Make<Slot>(Assets::Require<Template>(address), Game::HUD->DialogRoot);
        Rect::Of(slot.Object()).Place("600 200");
        return slot;
    }
};

TEST_F(ItemSlots, ARewardIsDrawnByItsKind)
{
    // The last two carry nothing that can be drawn: a skill reward holding a currency, and an
    // unlock of an id that is expected to match no unit. Both must give an empty slot rather than
    // fail.
    const std::pair<GoalReward, std::string> cases[] = {
        {GoalReward::GetGoalReward(CurrencyType::Blood, 75), "75"},
        {GoalReward::GetGoalReward(Constant::DefaultZombieUnitId, 120), "120 Exp"},
        {{GoalRewardType::Item, Permit}, Localize(Config<ItemDatabase>().FindItemConfig(Permit)->Name)},
        {{GoalRewardType::Skill, CurrencyReward{}}, ""},
        {{GoalRewardType::UnlockZombie, 987654}, ""},
    };
    for (const auto& [reward, text] : cases) {
        auto& slot = Add<RewardItemSlot>("Item/RewardItemSlot");
        slot.Init(reward);
        EXPECT_EQ(slot.Label->Text(), text);
        // The icon and the text go together: a sprite is set exactly when there is a text.
        EXPECT_EQ(!slot.Icon->GetSprite(), text.empty()) << text;
    }
}

TEST_F(ItemSlots, AnOfferThatIsSoldOutOrOwnedCannotBeOpenedAndShowsNoPrice)
{
    const auto offer = std::make_shared<MarketGeneralItem>();
    offer->ItemId = Permit;
    offer->Price = 100;
    auto& slot = Add<BlackMarketItemSlot>("Item/BlackMarketItemSlot");
    // No BuyLimit has been set yet, and the offer must count as sold out.
    slot.Init(offer);
    EXPECT_TRUE(Shows("AlreadySoldOutTag"));
    // Not being openable means that the button has no listener, so Refresh has to add and remove
    // it as the state changes.
    EXPECT_FALSE(slot.DetailBtn->OnClick.HasListeners());
    EXPECT_FALSE(Shows("BlackMarketItemSlot/Price"));

    offer->BuyLimit = 2;
    // A discount of 0.75 is the share still to be paid: 100 becomes 75.
    Player().UserWorld.BlackMarket.Discount = 0.75f;
    slot.Refresh();
    EXPECT_EQ(slot.BuyLimit->Text(), "2");
    EXPECT_TRUE(slot.DetailBtn->OnClick.HasListeners());
    EXPECT_EQ(TextOf("BlackMarketItemSlot/Price"), "75");

    // The limit still allows buying, but owning the item closes the offer, under a different tag
    // from the one for sold out.
    Player().ClaimItem(Permit, 1);
    slot.Refresh();
    EXPECT_TRUE(Shows("AlreadySellTag"));
    EXPECT_FALSE(slot.DetailBtn->OnClick.HasListeners());
    EXPECT_FALSE(Shows("BlackMarketItemSlot/Price"));
}

TEST_F(ItemSlots, APermitIsSpentOnlyWhenTheBuildingRises)
{
    constexpr auto Type = MotherBaseBuildingType::Blood;
    const auto* building = Config<MotherBaseBuildingDatabase>().Tables.Find(Type);
    const int top = building->UpgradeConfigs.back().Level;
    // Leaves one level to gain, so the first attempt reaches the top and the second has nowhere to
    // go.
    Player().MotherBaseBuildingLevelDic[Type] = top - 1;
    Player().ClaimItem(Permit, 2);

    int confirmations = 0;
    auto& item = Add<SelectUpgradeMotherBaseBuildingProfileItem>("Item/BuildingProfileItem");
    item.OnConfirm = {Forever, [&] { ++confirmations; }};
    for (int attempt = 0; attempt < 2; ++attempt) {
        item.Init({Type, building});
        Tap("BuildingProfileItem");
        Tap("TipDialog/Button0");
    }
    EXPECT_EQ(confirmations, 2);
    EXPECT_EQ(Player().MotherBaseBuildingLevelDic[Type], top);
    // Both attempts are confirmed, but of the two permits only the one that raised the building is
    // spent.
    EXPECT_EQ(Player().GetItemCount(Permit), 1);
}

} // namespace
