#include "ui/hud/GoalIndicator.h"

#include "battle/core/BattleWorld.h"
#include "engine/entities/Transforms.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Canvas.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(GoalIndicator);

namespace {

// These keep it clear of the bars and buttons.
constexpr Vec2 BottomLeftMargin{100, 550};
constexpr Vec2 TopRightMargin{100, 230};

// The arrow is drawn pointing up and to the right.
constexpr float DrawnArrowDegrees = 45;

bool IsDecided(GoalStatus status)
{
    return status == GoalStatus::Complete || status == GoalStatus::Failed;
}

} // namespace

void GoalIndicator::OnUpdate()
{
    const WorldTransform* transform = BattleWorld().Find<WorldTransform>(Value.Entity);
    if (!transform || IsDecided(Value.RunTimeGoal->GoalStatus) || IsDecided(Value.GoalBindData->GoalStatus))
        return Dispose();

    const Camera& camera = Camera::Main();
    const Vec2 target = transform->Position();
    const bool isInView = glm::all(glm::lessThan(glm::abs(target - camera.Position), camera.HalfExtents()));
    CanvasGroup->Alpha = isInView ? 0 : 1;
    if (!isInView)
        PointTo(camera.WorldToScreen(target) / Canvas::PixelsPerUnit());
}

void GoalIndicator::PointTo(Vec2 target)
{
    const Vec2 canvas = Vec2(Screen::Size()) / Canvas::PixelsPerUnit();
    const Vec2 place = glm::max(glm::min(target, canvas - TopRightMargin), BottomLeftMargin);
    Rect::Of(Object()).SetAnchoredPosition(place);

    const Vec2 outward = place - canvas / 2.0f;
    Arrow->Object().SetLocalRotation(glm::degrees(std::atan2(outward.y, outward.x)) - DrawnArrowDegrees);
}

} // namespace Gloamrun
