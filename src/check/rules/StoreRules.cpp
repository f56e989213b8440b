/*
 * Checks that what the shops sell and hand out exists, can be told apart and can be delivered: the
 * item catalogue, goal rewards, the store, the wallet with its attendance days, and the two market
 * lists. Apart from the rewards rule, which searches all content objects, each rule takes a
 * database with the Place of its content and walks both side by side through Each, so that a fault
 * lands on the entry that holds it. Keys go into a UniqueValues that a rule shares between its
 * lists, which finds a key used twice even in different lists.
 */
#include "check/References.h"
#include "config/Constant.h"
#include "config/store/ItemDatabase.h"
#include "config/store/MarketDatabase.h"
#include "config/store/StoreDatabase.h"
#include "config/store/WalletDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/scene/Template.h"
#include "render/scripts/Props.h"

namespace Gloamrun {

namespace {

constexpr size_t DailySupplies = 3;
// Counted over the four shelves together, without the limited-time offers.
constexpr size_t RecommendedProducts = 8;
constexpr size_t AttendanceDays = 7;
constexpr size_t RealMoneyProducts = 7;
// For the supplies this is the least number of offers; for the black market it is the least number
// of goods that are not blueprints.
constexpr int MarketShelfSlots = 4;
constexpr int MoneyOffersShown = 2;

// Null both for an id that is not in the catalogue and for an item of another class, so one test
// covers both.
template <class Kind>
const Kind* FindItem(ContentCheck& check, int id)
{
    return dynamic_cast<const Kind*>(check.Get<ItemDatabase>().FindItemConfig(id));
}

const ContentRule items([](ContentCheck& check) {
    const auto [items, root] = check.Database<ItemDatabase>();
    UniqueValues ids;
    for (const auto& [item, at] : Each(items.ItemConfigs, root["ItemConfigs"])) {
        ids.Add(item->Id, at["Id"]);
        ExpectFields(at, {"Icon", "Name", "Desc"});
        // The template is built inactive just to look at its root object, and has to be destroyed
        // again once Props has been looked for.
        if (item->Prefab && ContentFiles::Find(item->Prefab.Address, ".json")) {
            SceneObject& pickUp = Assets::Require<Template>(item->Prefab.Address)->InstantiateInactive();
            at["Prefab"].Expect(pickUp.Get<Props>() != nullptr, "a pick-up needs Props");
            pickUp.Destroy();
        }
    }
    if (!items.ItemConfigs.empty()) {
        // An author leaves the id of a new last entry out, and the catalogue numbers it.
        ItemDatabase numbered = items;
        // Copying the database copies only the pointers to its items. The last entry gets an
        // object of its own here, so that numbering it leaves the real catalogue untouched. The
        // copy is a plain ItemConfig whatever the item's class, which is enough because only its
        // Id is read.
        numbered.ItemConfigs.back() = std::make_shared<ItemConfig>(*items.ItemConfigs.back());
        numbered.OnItemConfigsChanged();
        const int id = numbered.ItemConfigs.back()->Id;
        // The last index is the size less 1, which is why an empty catalogue must not get this
        // far.
        root["ItemConfigs"][items.ItemConfigs.size() - 1]["Id"].Expect(
            id == items.ItemConfigs.back()->Id, fmt::format("a new item needs an id: give it {}", id));
    }
    // The messages here and below spell out the ids, so they must change along with the constants.
    root["ItemConfigs"].Expect(FindItem<ExpBottleItemConfig>(check, Constant::ExpBottleId),
                               "item 50 must be an ExpBottleItemConfig");
    root["ItemConfigs"].Expect(FindItem<BuildingUpgradeItemConfig>(check, Constant::BuildingUpgradeApplyId),
                               "item 53 must be a BuildingUpgradeItemConfig");
});

// A reward may stand anywhere, and is known by its two fields.
const ContentRule rewards([](ContentCheck& check) {
    check.ForEachObject([&](const Place& at) {
        // Other objects may have a Type as well. One that names no GoalRewardType, or that has no
        // Para beside it, is passed over without a fault.
        const auto type = ParseEnum<GoalRewardType>(at.Data()["Type"].AsString());
        if (!type || !at.Data().Find("Para"))
            return;
        // Para is the id itself for a zombie, a skill or an item, but for ZombieExp it is an
        // object that holds the id in ZombieId. Reward types not named below are not checked here.
        const Place para = at["Para"];
        if (type == GoalRewardType::UnlockZombie)
            ExpectZombie(check, IdAt(para), para);
        else if (type == GoalRewardType::Skill)
            ExpectSkill(check, IdAt(para), para);
        else if (type == GoalRewardType::Item)
            ExpectItem(check, IdAt(para), para);
        else if (type == GoalRewardType::ZombieExp)
            ExpectZombie(check, IdAt(para["ZombieId"]), para["ZombieId"]);
    });
});

// An item reward pays nothing to a player who holds the item already.
void CheckRepeatedRewards(const std::vector<GoalReward>& rewards, const Place& list)
{
    // An empty list is a fault too: the product or day would give nothing.
    ExpectAtLeast(1, list);
    for (const auto& [reward, at] : Each(rewards, list))
        at.Expect(reward.Type != GoalRewardType::Item, "an item reward cannot be paid twice");
}

void CheckProduct(const ProductBaseConfig& product, const Place& at, UniqueValues& guids)
{
    // Left out, the key would be a fresh one each time the game starts.
    const Json& guid = at.Data()["Guid"];
    // The test needs the raw content, because product.Guid holds a generated key even when none
    // was written. Only a written key goes on to the check for duplicates. The message offers the
    // key of a newly made config, ready to paste in.
    if (at["Guid"].Expect(!guid.IsNull() && guid != Json(""),
                          fmt::format("a product needs a key, such as {}", GeneralProductConfig().Guid)))
        guids.Add(product.Guid, at["Guid"]);
    ExpectFields(at, {"Icon", "Name", "Cost"});
}

void CheckProducts(const std::vector<GeneralProductConfig>& products, const Place& list, UniqueValues& guids)
{
    for (const auto& [product, at] : Each(products, list)) {
        CheckProduct(product, at, guids);
        CheckRepeatedRewards(product.GoalRewards, at["GoalRewards"]);
    }
}

const ContentRule store([](ContentCheck& check) {
    const auto [store, root] = check.Database<StoreDatabase>();
    // One set serves all five lists, so a key may not appear in two of them.
    UniqueValues guids;
    CheckProducts(store.LimitedTimeSpecialPriceProdcuts, root["LimitedTimeSpecialPriceProdcuts"], guids);
    CheckProducts(store.PermissionProdcuts, root["PermissionProdcuts"], guids);
    CheckProducts(store.SuppliesProdcuts, root["SuppliesProdcuts"], guids);
    CheckProducts(store.GiftPackProdcuts, root["GiftPackProdcuts"], guids);
    // These products hand out items by ItemPara instead of goal rewards, so CheckProducts does not
    // fit them. Each item must come from the list that ItemPara itself offers.
    for (const auto& [product, at] : Each(store.ItemProdcuts, root["ItemProdcuts"])) {
        CheckProduct(product, at, guids);
        for (const auto& [item, itemAt] : Each(product.ItemPara, at["ItemPara"]))
            ExpectItem(check, item.ItemId, ItemPara::GetItemList(check.Get<ItemDatabase>()), itemAt["ItemId"]);
    }

    ExpectAtLeast(1, root["LimitedTimeSpecialPriceProdcuts"]);
    ExpectAtLeast(DailySupplies, root["SuppliesProdcuts"]);
    // Shelves of 2, 3, 2 and 0 products make 7 and are reported; one more on any of them is
    // enough.
    const size_t shelved = store.PermissionProdcuts.size() + store.SuppliesProdcuts.size() + store.ItemProdcuts.size() +
                           store.GiftPackProdcuts.size();
    root.Expect(shelved >= RecommendedProducts, "the four shelves hold too few products to recommend");
});

void CheckAttendance(const std::vector<AttendanceRewardConfig>& days, const Place& list)
{
    // Exact, unlike the other counts: eight days are as wrong as six.
    list.Expect(days.size() == AttendanceDays, "needs exactly seven days");
    for (const auto& [day, at] : Each(days, list)) {
        ExpectFields(at, {"Icon", "Name"});
        CheckRepeatedRewards(day.GoalRewards, at["GoalRewards"]);
    }
}

const ContentRule wallet([](ContentCheck& check) {
    const auto [wallet, root] = check.Database<WalletDatabase>();
    CheckAttendance(wallet.BeginnerAttendanceRewardConfigs, root["BeginnerAttendanceRewardConfigs"]);
    CheckAttendance(wallet.LoopAttendanceRewardConfigs, root["LoopAttendanceRewardConfigs"]);
    // Shared by the coin exchanges and the real-money purchases, so the Guid of one may not equal
    // the Id of another.
    UniqueValues keys;
    ExpectAtLeast(1, root["ExchangeCoins"]);
    CheckProducts(wallet.ExchangeCoins, root["ExchangeCoins"], keys);

    ExpectAtLeast(RealMoneyProducts, root["PurchaseConfigs"]);
    for (const auto& [product, at] : Each(wallet.PurchaseConfigs, root["PurchaseConfigs"])) {
        keys.Add(product.Id, at["Id"]);
        // The three tests must agree with one another. A product that gives 60 diamonds and leaves
        // the ads on needs IsDiamond set and a Type other than NonConsumable; one that only
        // removes ads needs the reverse.
        at["Id"].Expect(product.RemovesAds() || product.DiamondCount() > 0, "the game cannot deliver this product");
        at["IsDiamond"].Expect(product.IsDiamond == (product.DiamondCount() > 0), "does not fit the id");
        at["Type"].Expect((product.Type == PurchaseType::NonConsumable) == product.RemovesAds(), "does not fit the id");
    }
});

const ContentRule marketSupplies([](ContentCheck& check) {
    const auto [market, root] = check.Database<MarketDatabase>();
    const Place list = root["MarketItemConfigs"];
    int moneyOffers = 0;
    // A set, so two packs of the same material count once and do not make up for the missing one.
    std::set<CurrencyType> exchanges;
    for (const auto& [offer, at] : Each(market.MarketItemConfigs, list)) {
        ExpectItem(check, offer->ItemId, MarketItemConfig::GetItemList(check.Get<ItemDatabase>()), at["ItemId"]);
        moneyOffers += offer->CheckType(CurrencyType::Money);
        // ExpectItem reports an unknown id but the loop goes on, so the lookup can still be null
        // here.
        if (const auto* pack = FindItem<MaterialExchangeItemConfig>(check, offer->ItemId))
            exchanges.insert(pack->ExchangeCurrencyType);
    }
    ExpectAtLeast(MarketShelfSlots, list);
    list.Expect(moneyOffers >= MoneyOffersShown, "needs two offers priced in Money");
    list.Expect(exchanges.contains(CurrencyType::BiologicalMaterial) &&
                    exchanges.contains(CurrencyType::BuildingMaterial),
                "needs a pack of each material");
});

const ContentRule marketGoods([](ContentCheck& check) {
    const auto [market, root] = check.Database<MarketDatabase>();
    const Place list = root["DefaultBlackMarketItemConfigs"];
    // Counted apart because neither kind makes up for the other: five blueprints with three other
    // goods are reported. An id that is not in the catalogue counts as neither.
    int blueprints = 0;
    int others = 0;
    for (const auto& [offer, at] : Each(market.DefaultBlackMarketItemConfigs, list)) {
        ExpectItem(check, offer->ItemId, MarketItemConfig::GetItemList(check.Get<ItemDatabase>()), at["ItemId"]);
        if (const auto* item = FindItem<ItemConfig>(check, offer->ItemId))
            ++(item->Type == ItemType::Blueprint ? blueprints : others);
    }
    list.Expect(blueprints > 0 && others >= MarketShelfSlots, "needs a blueprint and four other goods");
});

} // namespace

} // namespace Gloamrun
