#pragma once

#include "config/MotherBaseBuildingType.h"
#include "engine/input/PointerEvent.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// A building of the base. A tap opens its window.
class MotherBaseBuilding : public Component, public ClickTarget {
public:
    // While it is false nothing in the base answers a tap.
    static inline bool CanClick = true;
    // Those of the loaded base that have been shown.
    static inline std::vector<Handle<MotherBaseBuilding>> MotherBaseBuildings;

    MotherBaseBuildingType BuildingType{};
    // Shows while the next level is affordable.
    Handle<SceneObject> UpgradeSign;
    FIELDS(BuildingType, UpgradeSign)

    static void OpenWindow(MotherBaseBuildingType type);
    static void RefreshAllUpgradeSigns();

    void RefreshUpgradeSign();
    // A building that is going up is dimmed and cannot be tapped.
    virtual void SetUnderConstruction(bool isUnderConstruction);

    void OnPointerClick(PointerEvent& event) override;

private:
    void OnCreated() override { MotherBaseBuildings.emplace_back(this); }
    void OnEnabled() override { RefreshUpgradeSign(); }
};

} // namespace Gloamrun
