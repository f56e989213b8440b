/*
 * Fills the trader's window each time it is shown and keeps its money and price texts current. The
 * supplies become a single shelf at the top, and the goods follow, cut into rows. Each cell hands
 * the list's buy action to its slots, which leads back to RefreshTextInfo.
 */
#include "meta/base/market/BlackMarketBuildingWindow.h"

#include "engine/core/Format.h"
#include "engine/widgets/RecyclingList.h"
#include "meta/base/BaseScreens.h"
#include "meta/base/MotherBaseController.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/items/ItemSlots.h"

namespace Gloamrun {

using BlackMarketShelf = std::vector<std::shared_ptr<MarketItem>>;

class BlackMarketScrollView : public ListOf<BlackMarketShelf> {
public:
    Callback<> OnBuyAction;
};

class BlackMarketCell : public ListCellOf<BlackMarketShelf> {
public:
    std::vector<Handle<BlackMarketItemSlot>> ItemSlots;
    FIELDS(ItemSlots)

    void UpdateContent(const BlackMarketShelf& shelf) override
    {
        FillSlots(ItemSlots, shelf, [this](BlackMarketItemSlot& slot, const std::shared_ptr<MarketItem>& offer) {
            // The reference cast throws std::bad_cast if the cell sits in another kind of list.
            slot.OnBuyAction = dynamic_cast<BlackMarketScrollView&>(List()).OnBuyAction;
            slot.Init(offer);
        });
    }
};

REGISTER_TYPES(BlackMarketBuildingWindow, BlackMarketScrollView, BlackMarketCell);

void BlackMarketBuildingWindow::OnShow(const std::any& userData)
{
    BuildingWindow::OnShow(userData);
    const BlackMarket& market = UserData::Instance().UserWorld.BlackMarket;
    std::vector<BlackMarketShelf> shelves = CutIntoRows(market.Goods);
    shelves.insert(shelves.begin(), market.Supplies);
    // The action goes in before the data, because the cells copy it from the list when they are
    // filled.
    BlackMarketScrollView->OnBuyAction = {this, &BlackMarketBuildingWindow::RefreshTextInfo};
    BlackMarketScrollView->UpdateData(std::move(shelves));
    RefreshTextInfo();
}

void BlackMarketBuildingWindow::OnHide(const std::any& userData)
{
    BuildingWindow::OnHide(userData);
    if (MotherBaseController* base = MotherBaseController::Current())
        base->RefreshMaterialShow();
}

void BlackMarketBuildingWindow::RefreshTextInfo()
{
    const UserData& player = UserData::Instance();
    // A discount of 0.85 gives 8.5, the price in tenths; a discount of 1 is the full price and
    // gives 10.
    const float tenthsOfPrice = player.UserWorld.BlackMarket.Discount * 10;
    Money->SetText(FormatValue(player.GetCurrencyValue(CurrencyType::Money), "##,##0"));
    Discount->SetText(
        Localize("[BlackMarketBuildingWindow.71e56fab81819cc7b1c47868ec6c77f3]", FormatValue(tenthsOfPrice, "F1")));
}

} // namespace Gloamrun
