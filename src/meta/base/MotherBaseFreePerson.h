#pragma once

#include "engine/input/PointerEvent.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

struct MotherBaseFreePersonData;

// A resident of the base. One who shows a speech bubble plays a chat when tapped: once a day, and each chat only once.
class MotherBaseFreePerson : public Component, public ClickTarget {
public:
    Handle<SceneObject> CanChatTip;
    FIELDS(CanChatTip)

    // The unit's id is the key of the player's record of the resident.
    void Init(int unitId);
    void OnPointerClick(PointerEvent& event) override;

private:
    MotherBaseFreePersonData& Data() const;
    void SetCanClick(bool canClick);
    void StartChat();

    int m_UnitId = 0;
    bool m_IsCanClick = false;
};

} // namespace Gloamrun
