#pragma once

#include "engine/input/PointerEvent.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

struct UnitDataConfig;

// One place of a team, on the HUD or in the team editor. Its template is "Item/UnitSlot".
class UnitSlot : public UIObject<const UnitDataConfig*>, public DropTarget {
public:
    static constexpr int Empty = -1;

    Handle<Image> Background;
    // Covers the picture by the share of the wait that is left.
    Handle<Image> Fill;
    OptionalHandle<Engine::Toggle> Toggle;
    Handle<SceneObject> Placeholder;
    Handle<Image> SealIcon;
    FIELDS(Background, Fill, Toggle, Placeholder, SealIcon)

    int UnitId = Empty;
    // The seconds until it may spawn again, and the kind's whole wait.
    float CurrentTime = 0;
    float ColdDownTime = 0;
    // A kind was dropped on it.
    Signal<const UnitDataConfig*> OnChanged;

    // Null empties it. A callback replaces all of the toggle's listeners.
    void UpdateData(const UnitDataConfig* unit, Callback<bool> onValueChanged = {});
    void Refresh() override;
    // The team editor's rule: a kind from its roster takes the place, unless it is in the team already.
    void OnDrop(PointerEvent& event) override;

    void SetUnitId(int id);
    void SetUnitExist(bool isExist);
    void RemoveAllListeners();

    // Nothing can be deployed from a sealed slot.
    bool GetSealState() const;
    void SetSealState(bool isSeal);

    bool CanSpawn() const { return CurrentTime <= 0; }
    void ResetColdTime() { CurrentTime = 0; }

private:
    void OnFixedStep() override;
    void OnUpdate() override;
};

} // namespace Gloamrun
