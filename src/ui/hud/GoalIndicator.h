#pragma once

#include "ui/hud/GoalHUDItem.h"

namespace Gloamrun {

struct GoalIndicatorData : GoalHUDItemData {
    Engine::Entity Entity;
};

// Points from the edge of the screen to a goal's target while that is out of view. It goes with the target or the goal.
class GoalIndicator : public UIObject<GoalIndicatorData> {
public:
    Handle<Image> Arrow;
    Handle<WidgetGroup> CanvasGroup;
    FIELDS(Arrow, CanvasGroup)

private:
    void OnUpdate() override;
    void PointTo(Vec2 target);
};

} // namespace Gloamrun
