/*
 * Adds four materials and a panel of shelves to a building window. The shelves and the count are
 * built from UserData whenever they are refreshed, and nothing is cached here. The use of an item
 * comes back through the callback that the list hands to its slots, and ends in OnItemUsed, which
 * redraws the shelves, the building and the upgrade signs.
 */
#include "meta/base/warehouse/WareHouseBuildingWindow.h"

#include "engine/widgets/RecyclingList.h"
#include "meta/base/BaseScreens.h"
#include "meta/base/MotherBaseBuilding.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/items/ItemSlots.h"

namespace Gloamrun {

using WarehouseShelf = std::vector<Item>;

class WarehouseScrollView : public ListOf<WarehouseShelf> {
public:
    // What every slot hands to an item's details.
    Callback<> OnUse;
};

class WarehouseCell : public ListCellOf<WarehouseShelf> {
public:
    std::vector<Handle<WarehouseItemSlot>> ItemSlots;
    FIELDS(ItemSlots)

    void UpdateContent(const WarehouseShelf& shelf) override
    {
        FillSlots(ItemSlots, shelf, [this](WarehouseItemSlot& slot, const Item& item) {
            // The slot takes the callback from the list before Init, anew at each fill.
            slot.OnUse = dynamic_cast<WarehouseScrollView&>(List()).OnUse;
            slot.Init(item);
        });
    }
};

REGISTER_TYPES(WareHouseBuildingWindow, WarehouseScrollView, WarehouseCell);

namespace {

// The order is that of MatItems: each widget shows the material at its own index.
constexpr std::array Materials{CurrencyType::Money, CurrencyType::BiologicalMaterial, CurrencyType::BuildingMaterial,
                               CurrencyType::Stardust};

// Copies the id and count of each entry that is not used up, so the rows do not follow later
// changes until the next refresh.
std::vector<Item> GetUnusedItems()
{
    std::vector<Item> items;
    for (const auto& item : UserData::Instance().Item) {
        if (!item->IsUsed())
            items.emplace_back(item->Id, item->Count);
    }
    return items;
}

} // namespace

void WareHouseBuildingWindow::OnShow(const std::any& userData)
{
    BuildingWindow::OnShow(userData);
    RefreshWarehouseScrollView();
    // The count is written as the panel opens, so it takes in what has changed since the window
    // was shown.
    WarehouseBtn->OnClick.Set(this, [this] {
        ShelfPanel->SetActive(true);
        ShowCount();
    });
    BackBtn->OnClick.Set(this, [this] { ShelfPanel->SetActive(false); });
    // The window needs at least four material widgets, since at() throws when one is missing.
    for (size_t index = 0; index < Materials.size(); ++index)
        MatItems.at(index)->UpdateData(Materials[index]);
}

void WareHouseBuildingWindow::ShowCount()
{
    // Counts entries and not pieces: a stack of 5 and a stack of 3 give 2.
    Count->SetText(Localize("[WareHouseBuildingWindow.84c14b02c59854ec5cccc48588b06930]", GetUnusedItems().size()));
}

void WareHouseBuildingWindow::RewriteTexts()
{
    BuildingWindow::RewriteTexts();
    ShowCount();
}

void WareHouseBuildingWindow::OnHide(const std::any& userData)
{
    BuildingWindow::OnHide(userData);
    ShelfPanel->SetActive(false);
}

void WareHouseBuildingWindow::RefreshWarehouseScrollView()
{
    // The callback has to be in the list before UpdateData, since cells copy it when they are
    // filled.
    WarehouseScrollView->OnUse = {this, &WareHouseBuildingWindow::OnItemUsed};
    WarehouseScrollView->UpdateData(CutIntoRows(GetUnusedItems()));
}

// A permit may have raised any building, this one too.
void WareHouseBuildingWindow::OnItemUsed()
{
    RefreshWarehouseScrollView();
    ShowBuilding();
    MotherBaseBuilding::RefreshAllUpgradeSigns();
}

} // namespace Gloamrun
