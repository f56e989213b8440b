#include "HeadlessBattle.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/TargetComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitFactory.h"
#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/units/UnitDatabase.h"
#include "engine/entities/Transforms.h"
#include "game/Game.h"
#include "units/bosses/Meatballs.h"
#include "units/terrain/TerrainSystem.h"

namespace Bench {
namespace {

using namespace Gloamrun;

constexpr int DefaultUnits = 600;
// Around the origin, because some bosses know their arenas by heart.
constexpr int MapSize = 48;
constexpr float WallShare = 0.03f;
constexpr int TerrainPatches = 12;
// Each acting kind of growth, as a level would place it.
constexpr OrganStyle SproutStyles[] = {OrganStyle::Lump, OrganStyle::Mouth, OrganStyle::Tentacle};
constexpr float SproutHp = 3000;

constexpr int FirstDefender = 20;
constexpr int DefenderKinds = 7;
constexpr int Weapons[] = {0, 16, 24, 29, 35};

// A place in the fight, which a new unit of the kind takes whenever the last has died.
struct Role {
    int UnitId = 0;
    std::optional<int> WeaponId;
    Entity Actor;
};

std::vector<int> SpecialKinds(const std::vector<UnitDataConfig>& kinds)
{
    std::vector<int> ids;
    for (const UnitDataConfig& kind : kinds) {
        if (!kind.GetUpgradeConfig(0)->UnitLogicVariableBases.empty())
            ids.push_back(kind.UnitId);
    }
    return ids;
}

// One of each boss, and then special zombies and armed defenders by turns.
std::vector<Role> CastRoles(int units)
{
    const UnitDatabase& database = *Game::Config->Get<UnitDatabase>();
    const std::vector<int> zombies = SpecialKinds(database.ZombieUnitDataConfigs);
    std::vector<Role> roles;
    for (const int boss : SpecialKinds(database.HumanUnitDataConfigs))
        roles.push_back({boss});
    for (int pair = 0; std::ssize(roles) < units; ++pair) {
        roles.push_back({zombies[pair % zombies.size()]});
        roles.push_back({FirstDefender + pair % DefenderKinds, Weapons[pair % std::size(Weapons)]});
    }
    return roles;
}

void FillRoles(std::vector<Role>& roles, HeadlessBattle& battle)
{
    World& world = BattleWorld();
    for (Role& role : roles) {
        if (world.Exists(role.Actor) && !world.Has<Dead>(role.Actor))
            continue;
        const int team = IsZombieUnitId(role.UnitId) ? Constant::PlayerZombieTeamId : Constant::HumanTeamId;
        role.Actor = UnitFactory::SpawnUnitEntity(team, role.UnitId, battle.FindSpot());
        if (role.WeaponId)
            UnitFactory::EquipWeapon(role.Actor, *role.WeaponId, world.Get<BoneData>(role.Actor).LeftHandPos);
    }
}

void LayTerrain(HeadlessBattle& battle)
{
    for (int patch = 0; patch < TerrainPatches; ++patch) {
        const Vec3 spot = battle.FindSpot();
        OilTerrainSystem::CreateTerrain(BattleWorld(), {spot, 1, {.SlowDownRatio = 0.5f, .OilVolume = 30}});
        if (patch % 2 == 0)
            FireTerrainSystem::CreateTerrain(BattleWorld(), {spot, 1, {.Atk = 5}});
    }
}

// They turn into organs after a few seconds, and fight on as targets of the horde.
void PlantSprouts(HeadlessBattle& battle)
{
    for (const OrganStyle style : SproutStyles) {
        const Vec3 spot = battle.FindSpot();
        BattleWorld().Create(PositionData{spot}, WorldTransform::At(spot), RotationData{}, BoundsData{}, Target{},
                             TeamId{Constant::HumanTeamId}, HPData{Value(SproutHp)}, Buffer<DamageEvent>{},
                             Buffer<RestoreHpEvent>{}, SproutData{.OrganStyle = style});
    }
}

// The health that is lost in a pause, once the blows that were on their way have landed.
float DamageInPause()
{
    // A swing or a thrust that has begun is played out by frames.
    constexpr int FramesToLand = 30;
    constexpr int PausedFrames = 20;

    World& world = BattleWorld();
    TimeSystem::Pause();
    HeadlessBattle::Step(FramesToLand);
    std::vector<std::pair<Entity, float>> before;
    world.Query<const HPData>().ForEach(
        [&](Entity unit, const HPData& health) { before.emplace_back(unit, health.Hp.CurrentValue); });
    HeadlessBattle::Step(PausedFrames);
    TimeSystem::Resume();

    float damage = 0;
    for (const auto& [unit, health] : before) {
        if (const auto* now = world.Find<HPData>(unit))
            damage += std::max(0.0f, health - now->Hp.CurrentValue);
    }
    return damage;
}

// Every special zombie and every boss at once. After the timed frames it is paused at many moments.
void RunMenagerie(const Options& options, Report& report)
{
    constexpr int Pauses = 30;
    constexpr int FramesBetweenPauses = 17;

    HeadlessBattle battle(options);
    battle.Start(
        MapSize, [&battle](Int2) { return battle.Random.NextFloat() < WallShare; }, Vec2(-MapSize / 2));
    std::vector<Role> roles = CastRoles(options.Units > 0 ? options.Units : DefaultUnits);
    LayTerrain(battle);
    PlantSprouts(battle);
    report.Add("units", static_cast<double>(roles.size()));
    battle.Play(report, [&] { FillRoles(roles, battle); });

    float damage = 0;
    for (int pause = 0; pause < Pauses; ++pause) {
        FillRoles(roles, battle);
        HeadlessBattle::Step(FramesBetweenPauses);
        damage += DamageInPause();
    }
    report.Add("damage_in_pauses", damage);
    int organs = 0;
    BattleWorld().Query<>().All<SproutUpgradeSuccess>().ForEach([&organs](Entity) { ++organs; });
    report.Add("organs", static_cast<double>(organs));
}

const Scenario menagerie("menagerie", RunMenagerie);

} // namespace
} // namespace Bench
