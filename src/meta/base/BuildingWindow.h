#pragma once

#include "config/MotherBaseBuildingType.h"
#include "engine/widgets/ScrollView.h"
#include "ui/core/Windows.h"

namespace Gloamrun {

class UpgradeItem;
struct MotherBaseBuildingUpgradeConfig;

// The window of a building: its level, the next one with its cost, and the upgrade lines that its levels have opened.
// It is shown with the `MotherBaseBuildingType` as its data.
class BuildingWindow : public Windows {
public:
    Asset<Template> ItemPrefab;
    Handle<Button> ExitButton;
    // The black market's window has neither.
    OptionalHandle<SceneObject> BuildingInfo;
    OptionalHandle<ScrollView> ItemScrollRect;
    FIELDS_AFTER(Windows, ItemPrefab, ExitButton, BuildingInfo, ItemScrollRect)

    void RefreshUpgradeItem(MotherBaseBuildingType type);

protected:
    void OnInit() override;
    void OnShow(const std::any& userData) override;
    void OnHide(const std::any& userData) override;

    void ShowBuilding();
    // After a change of language, while the window is shown.
    virtual void RewriteTexts();

private:
    void ShowNextLevel(SceneObject& panel, const MotherBaseBuildingUpgradeConfig& next);
    void LevelUp();
    UpgradeItem& FindOrMakeRow(int upgradeId);

    MotherBaseBuildingType m_MotherBaseBuildingType{};
    double m_NextLevelUpTime = 0;
};

class BloodBuildingWindow : public BuildingWindow {};
class BrainBuildingWindow : public BuildingWindow {};
class EnergyBuildingWindow : public BuildingWindow {};

} // namespace Gloamrun
