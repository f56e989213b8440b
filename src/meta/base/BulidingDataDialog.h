#pragma once

#include "ui/core/Dialog.h"

namespace Gloamrun {

class MotherBaseEmptyBuilding;
struct MotherBaseBuildingConfig;

// Tells what a lot's building is and costs, and starts its construction. A tap beside it closes it.
class BulidingDataDialog : public Dialog {
public:
    Handle<SceneObject> Panel;
    Handle<Image> Picture;
    Handle<Label> BuildingName;
    Handle<Label> Desc;
    Handle<SceneObject> ProgressContent;
    Handle<Button> ConstructBtn;
    Handle<Button> Close;
    // Says that something is missing.
    Handle<SceneObject> Tip;
    FIELDS(Panel, Picture, BuildingName, Desc, ProgressContent, ConstructBtn, Close, Tip)

    void Init(Handle<MotherBaseEmptyBuilding> lot);
    void Hide() override;

private:
    void OnOpen() override;
    void ShowRequirements(const MotherBaseBuildingConfig& config);
    void ShowButton(bool isEnough);
    void Construct();

    Handle<MotherBaseEmptyBuilding> m_Lot;
    bool m_HasDestroy = false;
};

} // namespace Gloamrun
