/*
 * Rolls whether the trader comes, stocks his two shelves and takes payment for what he sells. Roll
 * shuffles copies of the configured pools, lets PickSupplies and PickGoods choose up to four
 * offers from each, and converts the chosen ones into the market items that are kept with the
 * player's data. A market item then reads its means of payment straight from UserData: general
 * items use a currency, soul fragment items the fragment counts.
 */
#include "player/world/BlackMarket.h"

#include "config/ConfigComponent.h"
#include "config/EnumLabel.h"
#include "config/Lookup.h"
#include "config/base/SoulFragmentDatabase.h"
#include "config/store/ItemDatabase.h"
#include "config/store/MarketDatabase.h"
#include "engine/core/Lists.h"
#include "framework/utility/Extension.h"
#include "game/Game.h"
#include "game/ResourceComponent.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

using Offer = std::shared_ptr<MarketItemConfig>;
using Offers = std::vector<Offer>;

constexpr int ChanceAfterVisit = 20;
constexpr int ChanceGrowth = 10;
constexpr int PercentChanceOfBlueprint = 35;
constexpr int PercentChanceOfAd = 50;
constexpr float DeepestDiscount = 0.6f;
constexpr size_t ShelfSize = 4;
constexpr size_t SuppliesForMoney = 2;

const ItemConfig* ItemOf(const Offer& offer)
{
    return Game::Config->Get<ItemDatabase>()->FindItemConfig(offer->ItemId);
}

bool IsBlueprint(const Offer& offer)
{
    return ItemOf(offer) && ItemOf(offer)->Type == ItemType::Blueprint;
}

Offers Shuffled(Offers offers)
{
    Utility::Random::RealRandomList(offers);
    return offers;
}

// Takes candidates in their order and passes over those already on the shelf, so the pick is
// random just because the pools were shuffled before.
void FillUp(Offers& shelf, size_t size, const Offers& candidates)
{
    for (const Offer& offer : candidates) {
        if (shelf.size() < size)
            AddIfAbsent(shelf, offer);
    }
}

// Does not look for duplicates: its callers pass either an empty shelf or candidates of which none
// is on the shelf yet.
void AddRandomOf(Offers& shelf, const Offers& candidates)
{
    if (!candidates.empty())
        shelf.push_back(Extension::GetRandom(candidates));
}

// Two offers for money come first, then a pack of each material that is still lacking. If one of
// the two is already a pack of biological material, just the building material is added, which
// makes three, and the last step fills the fourth place from the whole pool.
Offers PickSupplies(const Offers& pool)
{
    Offers shelf;
    FillUp(shelf, SuppliesForMoney,
           Filtered(pool, [](const Offer& offer) { return offer->CheckType(CurrencyType::Money); }));
    for (const CurrencyType material : {CurrencyType::BiologicalMaterial, CurrencyType::BuildingMaterial}) {
        const auto isPack = [material](const Offer& offer) {
            // The cast of a null item is null too, so an offer with an unknown item does not count
            // as a pack.
            const auto* pack = dynamic_cast<const MaterialExchangeItemConfig*>(ItemOf(offer));
            return pack && pack->ExchangeCurrencyType == material;
        };
        if (std::ranges::none_of(shelf, isPack))
            AddRandomOf(shelf, Filtered(pool, isPack));
    }
    FillUp(shelf, ShelfSize, pool);
    return shelf;
}

Offers PickGoods(const Offers& pool)
{
    Offers shelf;
    if (Utility::Random::Probability(PercentChanceOfBlueprint))
        AddRandomOf(shelf, Filtered(pool, IsBlueprint));
    FillUp(shelf, ShelfSize, Filtered(pool, [](const Offer& offer) { return ItemOf(offer) && !IsBlueprint(offer); }));
    return shelf;
}

} // namespace

// Drops entries that came out of loading as null, since the shelves are later read through their
// pointers.
void BlackMarket::OnLoaded()
{
    std::erase(Supplies, nullptr);
    std::erase(Goods, nullptr);
}

void BlackMarket::Roll()
{
    IsShow = Utility::Random::Probability(NextProbability);
    // After a visit the chance is 0, so the next roll brings nobody and sets it to 20, and each
    // further miss adds 10. The rolls after a visit thus run at 0, 20, 30, 40 and so on, reaching
    // 100 at the tenth.
    if (IsShow)
        NextProbability = 0;
    else if (NextProbability == 0)
        NextProbability = ChanceAfterVisit;
    else if (NextProbability >= ChanceAfterVisit)
        NextProbability += ChanceGrowth;

    Discount = Utility::Random::GetRandom(DeepestDiscount, 1.0f);
    // Cleared even when the trader stays away, so an item put in by AddBlackMarketItem lasts until
    // the next roll at most.
    Supplies.clear();
    Goods.clear();
    if (IsShow) {
        const MarketDatabase& pools = *Game::Config->Get<MarketDatabase>();
        for (const Offer& offer : PickSupplies(Shuffled(pools.MarketItemConfigs)))
            Supplies.push_back(offer->ConvertToMarketItem());
        for (const Offer& offer : PickGoods(Shuffled(pools.DefaultBlackMarketItemConfigs)))
            Goods.push_back(offer->ConvertToMarketItem());
    }
    CanShowAd = Utility::Random::Probability(PercentChanceOfAd);
}

void BlackMarket::AddBlackMarketItem(const ItemConfig& item)
{
    if (FindBy(Goods, &MarketItem::ItemId, item.Id))
        return;
    const auto offer = std::make_shared<MarketGeneralItem>();
    offer->ItemId = item.Id;
    offer->BuyLimit = 1;
    offer->Price = item.Price;
    offer->CostCurrencyType = CurrencyType::Money;
    Goods.push_back(offer);
}

Asset<Sprite> MarketGeneralItem::GetIcon() const
{
    return Game::Resource->GetCurrencyTypeIcon(CostCurrencyType);
}

std::string MarketGeneralItem::GetLabel() const
{
    return EnumLabel::GetCurrencyTypeLabel(CostCurrencyType);
}

// The cast cuts off a fraction: 99.9 counts as 99 and does not cover a price of 100.
int64_t MarketGeneralItem::GetStock() const
{
    return static_cast<int64_t>(UserData::Instance().GetCurrencyValue(CostCurrencyType));
}

void MarketGeneralItem::Afford(int64_t price) const
{
    UserData::Instance().Afford(CostCurrencyType, static_cast<double>(price));
}

Asset<Sprite> MarketSoulFragmentItem::GetIcon() const
{
    const SoulFragmentConfig* soul = Game::Config->Get<SoulFragmentDatabase>()->SoulFragmentLibrary.Find(FragmentType);
    return soul ? soul->SoulSpriteOrdinary : nullptr;
}

std::string MarketSoulFragmentItem::GetLabel() const
{
    return EnumLabel::GetSoulFragmentTypeLabel(FragmentType);
}

int64_t MarketSoulFragmentItem::GetStock() const
{
    return UserData::Instance().DrawIdeaFragments.GetOr(FragmentType);
}

// Does not check the stock, so CanAfford has to be asked first. A price that passed it is no
// larger than the int count, so the narrowing loses nothing.
void MarketSoulFragmentItem::Afford(int64_t price) const
{
    if (int* fragments = UserData::Instance().DrawIdeaFragments.Find(FragmentType))
        *fragments -= static_cast<int>(price);
}

} // namespace Gloamrun
