/*
 * Opens the window that belongs to a building and shows a sign while its next level can be bought.
 * Buildings enter themselves in a shared list when created, which lets one purchase refresh the
 * signs of them all. CanClick is shared as well: a lot's countdown clears it, and a tap on a
 * building then does nothing.
 */
#include "meta/base/MotherBaseBuilding.h"

#include "engine/gfx/SceneSprite.h"
#include "engine/input/Collider.h"
#include "meta/base/BuildingRules.h"
#include "meta/base/BuildingWindow.h"
#include "meta/base/drawing/DrawIdeaBuildingWindow.h"
#include "meta/base/market/BlackMarketBuildingWindow.h"
#include "meta/base/research/UpgradeZombieBuildingWindow.h"
#include "meta/base/warehouse/WareHouseBuildingWindow.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(MotherBaseBuilding);

namespace {

constexpr Color UnderConstructionTint = Color::FromBytes(67, 67, 67, 179);

} // namespace

// The type chooses the window class and also travels as its data, from which
// BuildingWindow::OnShow learns what to draw. A value outside the listed types throws.
void MotherBaseBuilding::OpenWindow(MotherBaseBuildingType type)
{
    switch (type) {
    case MotherBaseBuildingType::Blood:
        return Windows::OpenWindowsAsync<BloodBuildingWindow>({}, type);
    case MotherBaseBuildingType::Brain:
        return Windows::OpenWindowsAsync<BrainBuildingWindow>({}, type);
    case MotherBaseBuildingType::Energy:
        return Windows::OpenWindowsAsync<EnergyBuildingWindow>({}, type);
    case MotherBaseBuildingType::UpgradeZombie:
        return Windows::OpenWindowsAsync<UpgradeZombieBuildingWindow>({}, type);
    case MotherBaseBuildingType::WareHouse:
        return Windows::OpenWindowsAsync<WareHouseBuildingWindow>({}, type);
    case MotherBaseBuildingType::BlackMarket:
        return Windows::OpenWindowsAsync<BlackMarketBuildingWindow>({}, type);
    case MotherBaseBuildingType::DrawIdea:
        return Windows::OpenWindowsAsync<DrawIdeaBuildingWindow>({}, type);
    }
    throw std::out_of_range("buildingType");
}

void MotherBaseBuilding::RefreshAllUpgradeSigns()
{
    for (const Handle<MotherBaseBuilding>& building : MotherBaseBuildings) {
        // A handle in the list can outlive its building, so empty ones are passed over.
        if (building)
            building->RefreshUpgradeSign();
    }
}

void MotherBaseBuilding::RefreshUpgradeSign()
{
    UpgradeSign->SetActive(BuildingRules::CanLevelUp(BuildingType));
}

void MotherBaseBuilding::SetUnderConstruction(bool isUnderConstruction)
{
    Object().Require<SceneSprite>().Tint = isUnderConstruction ? UnderConstructionTint : Color::White();
    // The collider stops taps on this building alone, while CanClick stops them for the whole
    // base.
    Object().Require<Collider>().SetEnabled(!isUnderConstruction);
}

void MotherBaseBuilding::OnPointerClick(PointerEvent&)
{
    if (CanClick)
        OpenWindow(BuildingType);
}

} // namespace Gloamrun
