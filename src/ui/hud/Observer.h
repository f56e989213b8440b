#pragma once

#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// Observer mode: the battle stands still and the HUD fades away, leaving a copy of the goal list.
class Observer : public Component {
public:
    Handle<WidgetGroup> CanvasGroup;
    Handle<WidgetGroup> MissionPreview;
    Handle<Button> Exit;
    Handle<Button> Mission;
    FIELDS(CanvasGroup, MissionPreview, Exit, Mission)

    void SetActive(bool isActive);
    void SwitchMissionPreview();

private:
    void OnCreated() override;

    bool m_IsMissionPreviewFade = false;
};

} // namespace Gloamrun
