/*
 * Decides what the store offers and carries out an exchange. The day's draw is stored in the
 * player's DailyReset as text keys, a prefix followed by a product's Guid, and not as products.
 * CheckDailySurprise writes those keys when they are empty, and DailySurprises later looks the
 * Guids up in the store database and builds the offers from them. Recommendations stores nothing
 * and draws afresh on each call.
 */
#include "meta/store/StoreShelves.h"

#include "config/ConfigComponent.h"
#include "config/store/StoreDatabase.h"
#include "engine/core/Format.h"
#include "framework/utility/Extension.h"
#include "game/Game.h"
#include "player/UserData.h"

#include <cmath>

namespace Gloamrun::StoreShelves {

namespace {

constexpr float ReducedPriceFactor = 0.75f;
constexpr const char* ReducedAddition = "<color=#B55757>80%</color>Off";

const StoreDatabase& Store()
{
    return *Game::Config->Get<StoreDatabase>();
}

// The result points into `products`, or is null when no Guid matches.
template <class Products>
const ProductBaseConfig* FindByGuid(const Products& products, std::string_view guid)
{
    const auto found = std::ranges::find(products, guid, &ProductBaseConfig::Guid);
    return found != products.end() ? &*found : nullptr;
}

} // namespace

void CheckDailySurprise()
{
    DailyReset& today = UserData::Instance().UserWorld.DailyReset;
    // An empty key means that nothing has been drawn yet. If there are no special prices to draw
    // from, the key stays empty and the next call tries again.
    if (today.DailySurpriseLimit5Diamond.empty() && !Store().LimitedTimeSpecialPriceProdcuts.empty())
        today.DailySurpriseLimit5Diamond =
            Diamond5 + Extension::GetRandom(Store().LimitedTimeSpecialPriceProdcuts).Guid;
    if (today.DailySurprise75Off.empty()) {
        // Pointers are shuffled, so the database keeps its order. Taking the first three of a
        // shuffled list picks three different supplies, or all of them when there are fewer.
        std::vector<const GeneralProductConfig*> supplies;
        for (const GeneralProductConfig& product : Store().SuppliesProdcuts)
            supplies.push_back(&product);
        Utility::Random::RealRandomList(supplies);
        for (size_t index = 0; index < std::min<size_t>(ReducedSuppliesCount, supplies.size()); ++index)
            today.DailySurprise75Off.push_back(Off80 + supplies[index]->Guid);
    }
}

std::vector<std::shared_ptr<ProductBaseConfig>> DailySurprises()
{
    const DailyReset& today = UserData::Instance().UserWorld.DailyReset;
    std::vector<std::shared_ptr<ProductBaseConfig>> surprises;
    // The key may still be empty, and substr throws when its start lies beyond the end. The min
    // limits the start to the key's length: 0 for an empty key, otherwise 8, the length of the
    // prefix.
    const std::string_view special =
        std::string_view(today.DailySurpriseLimit5Diamond)
            .substr(std::min(today.DailySurpriseLimit5Diamond.size(), std::strlen(Diamond5)));
    if (const ProductBaseConfig* product = FindByGuid(Store().LimitedTimeSpecialPriceProdcuts, special))
        surprises.push_back(product->Clone());
    for (const std::string& key : today.DailySurprise75Off) {
        if (!key.starts_with(Off80))
            continue;
        const ProductBaseConfig* product = FindByGuid(Store().SuppliesProdcuts, key.substr(std::strlen(Off80)));
        if (!product)
            continue;
        // The changes are made on a clone, so the supply on the ordinary shelf keeps its price and
        // limit. The prefixed Guid tells the two apart.
        std::shared_ptr<ProductBaseConfig> reduced = product->Clone();
        reduced->BuyLimit = 1;
        reduced->Addition = ReducedAddition;
        reduced->Guid = Off80 + product->Guid;
        // Rounded up, so a price of 10 becomes 7.5 and then 8, and a price of 1 stays 1 instead of
        // dropping to 0.
        reduced->Cost.Count =
            static_cast<int64_t>(std::ceil(static_cast<float>(product->Cost.Count) * ReducedPriceFactor));
        surprises.push_back(std::move(reduced));
    }
    return surprises;
}

std::vector<const ProductBaseConfig*> Recommendations()
{
    std::vector<const ProductBaseConfig*> all;
    const auto add = [&all](const auto& products) {
        for (const ProductBaseConfig& product : products)
            all.push_back(&product);
    };
    add(Store().PermissionProdcuts);
    add(Store().SuppliesProdcuts);
    add(Store().ItemProdcuts);
    add(Store().GiftPackProdcuts);
    Utility::Random::RealRandomList(all);
    // The min keeps resize from growing a short list, which would fill it up with null pointers.
    all.resize(std::min<size_t>(all.size(), RecommendationCount));
    return all;
}

bool Exchange(const ProductBaseConfig& product)
{
    UserData& player = UserData::Instance();
    // Checked before anything is taken, so a refusal leaves both the balance and the goods
    // untouched.
    if (!player.CanAfford(product.Cost.Type, static_cast<double>(product.Cost.Count)))
        return false;
    player.Afford(product.Cost.Type, static_cast<double>(product.Cost.Count));
    product.ExecuteTransaction();
    return true;
}

std::string Grouped(double value)
{
    return FormatValue(value, "##,##0");
}

} // namespace Gloamrun::StoreShelves
