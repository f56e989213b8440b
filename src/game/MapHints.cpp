#include "game/MapHints.h"

#include "config/levels/LevelDataConfig.h"
#include "game/LevelScene.h"
#include "game/SpawnQuad.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"

namespace Gloamrun {
namespace {

constexpr int BaseGuardLevelId = 2016;
constexpr float GlideSpeed = 20;
constexpr float SpotlightRadius = 111;
constexpr double LimitLevelPauseSeconds = 0.5;

// The view glides to the sign. A sign by the map's top edge would stay under the chapter's panel there, and with it the
// hourglass that the hint talks of, so the view goes instead to where the sign shows clear of the HUD.
Routine PointOut(Vec3 position, double pauseSeconds, std::string flowchart)
{
    SpawnQuad& surface = SpawnQuad::Instance();
    surface.CanControl = false;
    co_await surface.MoveTargetToWithSpeed(LevelScene::FramingOf(position), GlideSpeed);
    surface.CanControl = true;
    co_await Seconds(pauseSeconds);

    Game::HUD->CommonMask->SetActive(true);
    Game::HUD->SetMaskVacancy(position, SpotlightRadius, true);
    Game::HUD->StartFlowchart(Assets::Require<Template>(flowchart));
}

} // namespace

void ShowFirstTimeHints(const LevelDataConfig& level, Vec3 signPosition)
{
    UserData& player = UserData::Instance();
    if (level.LevelType == LevelType::TimeLimit && !std::exchange(player.HasArisingLimitLevel, true))
        StartRoutine(Game::HUD,
                     PointOut(signPosition, LimitLevelPauseSeconds, "Dialogue/Content/Chapter_1/FirstShowLimitLevel"));
    if (level.Id == BaseGuardLevelId && !std::exchange(player.HasTipBaseGuardLevel, true))
        StartRoutine(Game::HUD, PointOut(signPosition, 0, "Dialogue/Content/Chapter_1/FirstTipBaseGuardLevel"));
}

} // namespace Gloamrun
