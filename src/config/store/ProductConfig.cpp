/*
 * Delivers what the store's products and the real-money purchases give, each kind in its own
 * ExecuteTransaction: rewards, items, diamonds or the removal of ads. Clone copies a product as
 * its concrete type, so a holder of a base pointer keeps the derived fields.
 */
#include "config/store/ProductConfig.h"

#include "config/ConfigComponent.h"
#include "config/store/ItemDatabase.h"
#include "game/Game.h"
#include "online/AdsComponent.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

constexpr std::pair<std::string_view, int> DiamondPacks[] = {
    {"murkfolly.quorvex.buy1", 60},   {"murkfolly.quorvex.buy2", 310},  {"murkfolly.quorvex.buy3", 720},
    {"murkfolly.quorvex.buy4", 1500}, {"murkfolly.quorvex.buy5", 4200}, {"murkfolly.quorvex.buy6", 8800},
};
constexpr std::string_view RemoveAdsId = "murkfolly.quorvex.buy7";

void RemoveAdsForGood()
{
    UserData::Instance().Rds = true;
    Game::Ads->RemoveAds();
}

} // namespace

std::shared_ptr<ProductBaseConfig> GeneralProductConfig::Clone() const
{
    // The copy takes over the Guid instead of making a new one, so a clone's purchases count under
    // the same key.
    return std::make_shared<GeneralProductConfig>(*this);
}

bool GeneralProductConfig::ExecuteTransaction() const
{
    for (const GoalReward& reward : GoalRewards)
        reward.Grant();
    return true;
}

std::shared_ptr<ProductBaseConfig> ItemProductConfig::Clone() const
{
    return std::make_shared<ItemProductConfig>(*this);
}

bool ItemProductConfig::CanBuy() const
{
    // An id without a config counts as not unique, and an empty list gives false.
    return std::ranges::any_of(ItemPara, [](const auto& items) {
        const ItemConfig* item = Game::Config->Get<ItemDatabase>()->FindItemConfig(items.ItemId);
        return item && item->Only && !UserData::Instance().HasItem(items.ItemId);
    });
}

bool ItemProductConfig::ExecuteTransaction() const
{
    for (const auto& items : ItemPara)
        UserData::Instance().ClaimItem(items.ItemId, items.Count);
    return true;
}

int PurchaseConfig::DiamondCount() const
{
    for (const auto& [id, diamonds] : DiamondPacks) {
        if (id == Id)
            return diamonds;
    }
    return 0;
}

bool PurchaseConfig::RemovesAds() const
{
    return Id == RemoveAdsId;
}

std::shared_ptr<ProductBaseConfig> PurchaseConfig::Clone() const
{
    return std::make_shared<PurchaseConfig>(*this);
}

bool PurchaseConfig::ExecuteTransaction() const
{
    // The id alone decides: the one ending in buy3 is no ad removal, matches a pack and grants 720
    // diamonds, while an unlisted id grants nothing and returns false.
    if (RemovesAds())
        RemoveAdsForGood();
    else if (DiamondCount() > 0)
        GoalReward::GetGoalReward(CurrencyType::Diamond, DiamondCount()).Grant();
    else
        return false;
    return true;
}

} // namespace Gloamrun
