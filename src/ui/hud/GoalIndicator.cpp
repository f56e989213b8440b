#include "ui/hud/GoalIndicator.h"

#include "battle/core/BattleWorld.h"
#include "engine/entities/Transforms.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Canvas.h"
#include "ui/core/Screens.h"
#include "ui/hud/GoalList.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(GoalIndicator);

namespace {

// These keep it clear of the bars, the alert meter and the buttons.
constexpr Vec2 BottomLeftMargin{100, 550};
constexpr Vec2 TopRightMargin{100, 330};

// The arrow is drawn pointing up and to the right.
constexpr float DrawnArrowDegrees = 45;
// Half the marker's size, and a little more: how far it stays from the goal panel.
constexpr float ClearOfPanel = 70;

// The goal panel's area in canvas units, while it shows.
std::optional<Box> GoalPanelArea()
{
    const Main* hud = Game::MainHUD();
    if (!hud || !hud->Mission || !hud->Mission->GoalScrollView || !hud->Mission->Object().IsActive())
        return std::nullopt;
    const Box pixels = hud->Mission->GoalScrollView->ScreenBounds();
    return Box{pixels.Min / Canvas::PixelsPerUnit(), pixels.Max / Canvas::PixelsPerUnit()};
}

// A marker that would lie on the goal panel goes below it, so that the goals stay readable.
Vec2 ClearOfGoalPanel(Vec2 place)
{
    const std::optional<Box> panel = GoalPanelArea();
    const Box marker = Box::FromCenter(place, Vec2(2 * ClearOfPanel));
    if (panel && panel->Overlaps(marker))
        place.y = panel->Min.y - ClearOfPanel;
    return place;
}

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
    const Vec2 place = ClearOfGoalPanel(glm::max(glm::min(target, canvas - TopRightMargin), BottomLeftMargin));
    Rect::Of(Object()).SetAnchoredPosition(place);

    const Vec2 outward = place - canvas / 2.0f;
    Arrow->Object().SetLocalRotation(glm::degrees(std::atan2(outward.y, outward.x)) - DrawnArrowDegrees);
}

} // namespace Gloamrun
