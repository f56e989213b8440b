#pragma once

#include "engine/input/PointerEvent.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// Makes the image on its object pulse while it is enabled.
class Flashing : public Component {
public:
    void Pause();
    void Resume();

private:
    void OnUpdate() override;

    float m_FlashingValue = 1;
    int m_Direction = 1;
};

// Shows the medals' times for as long as a finger holds it.
class LevelMissionStage : public Component, public PressTarget {
public:
    Handle<SceneObject> StageTimeTip;
    FIELDS(StageTimeTip)

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
};

} // namespace Gloamrun
