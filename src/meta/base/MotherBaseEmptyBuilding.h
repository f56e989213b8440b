#pragma once

#include "engine/core/Routine.h"
#include "meta/base/MotherBaseBuilding.h"

namespace Gloamrun {

// A construction lot. It shows what its building costs, takes the payment and counts down until the building stands.
class MotherBaseEmptyBuilding : public Component, public ClickTarget {
public:
    static constexpr float ConstructionSeconds = 8;

    Handle<MotherBaseBuilding> Building;
    // Shows until the first tap, after which the costs do.
    Handle<SceneObject> NewTip;
    Handle<SceneObject> MaterialsGroup;
    Handle<SceneObject> BuildingCanvas;
    FIELDS(Building, NewTip, MaterialsGroup, BuildingCanvas)

    // A tap is being handled, or construction has begun.
    bool HasClick = false;

    // What a tap does: moves the camera here and opens the construction dialog.
    void Tap();
    void OnPointerClick(PointerEvent&) override { Tap(); }

    void UpdateUI();
    void UpdateMaterialShow();
    bool TryConstruct();

private:
    void OnEnabled() override;
    void OnDestroyed() override;

    void AddMaterial(const Asset<Sprite>& icon, bool isEnough, const std::string& amount);
    void OpenDialog();
    void BeginConstruction();
    Routine CountDown();
    void ConstructionComplete();
    void SetCountingDown(bool isCountingDown);

    bool m_IsCountingDown = false;
};

} // namespace Gloamrun
