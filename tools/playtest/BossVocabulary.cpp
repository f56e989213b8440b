// The values and steps with which a script fights a boss.

#include "Session.h"
#include "Vocabulary.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/MapSystem.h"
#include "battle/core/UnitFactory.h"
#include "config/Constant.h"
#include "engine/entities/World.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "framework/utility/Random.h"
#include "game/Game.h"
#include "game/SpawnQuad.h"
#include "levels/goals/GoalComponent.h"
#include "player/UserData.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/FemaleSinger.h"
#include "units/bosses/Guitarist.h"
#include "units/bosses/KnightThug.h"
#include "units/bosses/MetalTorrent.h"
#include "units/bosses/PhantomMystery.h"
#include "units/bosses/SilentLady.h"
#include "units/bosses/SilentLadyScene.h"

namespace Playtest {
namespace {

using namespace Gloamrun;

Entity Boss()
{
    return BattleWorld()
        .Query<>()
        .Any<FemaleSinger, Guitarist, KnightThug, MetalTorrent, PhantomMystery, SilentLady>()
        .First();
}

template <class Kind>
std::string MoveOf(Entity boss)
{
    const Kind* state = BattleWorld().Find<Kind>(boss);
    return state ? std::string(EnumName(state->Behavior)) : "";
}

std::string MoveOfLady(Entity boss)
{
    const World& world = BattleWorld();
    if (world.Has<UseEnergyStagnationSkill>(boss))
        return "EnergyStagnation";
    return world.Has<UseRulingGlowSkill>(boss) ? "RulingGlow" : "";
}

const Value BossHealth("boss-health", [](Words&) -> Reading {
    const auto* health = BattleWorld().Find<HPData>(Boss());
    return health ? 100.0 * BossMoves::HealthShare(*health) : 0.0;
});

const Value BossMove("boss-move", [](Words&) -> Reading {
    const Entity boss = Boss();
    return MoveOf<FemaleSinger>(boss) + MoveOf<Guitarist>(boss) + MoveOf<KnightThug>(boss) +
           MoveOf<MetalTorrent>(boss) + MoveOf<PhantomMystery>(boss) + MoveOfLady(boss);
});

// Where the boss stands on the screen, as a fraction of its width or height from the bottom left, as in a `screen X Y`
// target: between 0 and 1 while it is in view. Without a boss, -1.
Reading BossOnScreen(int axis)
{
    const std::optional<Vec3> boss = Abilities::PositionOf(BattleWorld(), Boss());
    if (!boss)
        return -1.0;
    const Vec2 fraction = Camera::Main().WorldToScreen({boss->x, boss->y}) / Vec2(Screen::Size());
    return double{fraction[axis]};
}

const Value BossScreenX("boss-screen-x", [](Words&) { return BossOnScreen(0); });
const Value BossScreenY("boss-screen-y", [](Words&) { return BossOnScreen(1); });

const Value LevelTime("level-time", [](Words&) -> Reading { return double{Game::Goal->LevelTime}; });

const Value Statue("statue", [](Words&) -> Reading {
    const auto* statue = BattleWorld().Find<LadyProtectedStatue>(Boss());
    return statue ? statue->StatueDurable : 0.0;
});

// A node of the lady's that can be hurt, or else the boss.
Entity NodeOrBoss()
{
    const Entity node = BattleWorld().Query<>().All<LadyExistenceNodeTag>().None<LockHp>().First();
    return node ? node : Boss();
}

// Stands for a player who has upgraded the horde and the income, without the taps: it sets Shamblers of a level down
// around the target, follows the boss with the camera, and lets a second pass.
const Step Besiege("besiege", [](Session& session, Words& words) {
    constexpr float DropDistance = 3;
    constexpr int MostTries = 100;
    int count = static_cast<int>(words.TakeNumber());
    words.Require("level");
    const int level = static_cast<int>(words.TakeNumber());
    UserData::Instance().GetZombieDetailData(Constant::DefaultZombieUnitId)->Level = level;

    const Entity target = words.TakeIf("nodes") ? NodeOrBoss() : Boss();
    const std::optional<Vec3> center = Abilities::PositionOf(BattleWorld(), target);
    for (int tries = 0; center && count > 0 && tries < MostTries; ++tries) {
        const float angle = Utility::Random::GetRandom(0.0f, 2 * Pi);
        const Vec3 spot = *center + DropDistance * Vec3{std::cos(angle), std::sin(angle), 0};
        if (MapSystem::PathFindingGrid.GetGridObjectAt(spot).IsWalkable) {
            UnitFactory::SpawnUnitEntity(Constant::PlayerZombieTeamId, Constant::DefaultZombieUnitId, spot);
            --count;
        }
    }
    if (const std::optional<Vec3> boss = Abilities::PositionOf(BattleWorld(), Boss()))
        SpawnQuad::Instance().MoveTargetTo(*boss);
    session.StepSeconds(1);
});

} // namespace
} // namespace Playtest
