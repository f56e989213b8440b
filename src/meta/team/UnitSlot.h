#pragma once

#include "ui/core/UIObject.h"

namespace Gloamrun {

struct UnitDataConfig;

// One place of a team, on the HUD or in the team editor. Its template is "Item/UnitSlot".
// TODO(wire): the team editor's drop rule, as a DropTarget that raises OnChanged.
class UnitSlot : public UIObject<const UnitDataConfig*> {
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
