/*
 * Builds complete battle units from a configuration record, the player's skin and upgrade level
 * for that kind, and the current player stats. A spawn first resolves the kind, then creates an
 * entity with its position and transform, and finally adds body, looks, mind, talents and effects
 * in that order. The body step reads the position back from the entity, so the position has to be
 * there first. Callers with an entity of their own enter at the last stage.
 */
#include "battle/core/UnitFactory.h"

#include "battle/ai/Evaluators.h"
#include "battle/combat/WeaponSystem.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/CurrentLevel.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/MapComponents.h"
#include "battle/core/PlayerStat.h"
#include "battle/movement/ORCAAgent.h"
#include "battle/movement/PathComponents.h"
#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/NumericalSetup.h"
#include "config/ReadOnlyVariableData.h"
#include "config/levels/LevelDataConfig.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/UnitSkinDatabase.h"
#include "engine/entities/Transforms.h"
#include "framework/utility/Extension.h"
#include "framework/utility/Random.h"
#include "game/Game.h"
#include "player/UserData.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "render/sprites/SpriteComponents.h"
#include "render/sprites/SpriteSheetAnimationSystem.h"

namespace Gloamrun::UnitFactory {
namespace {

constexpr int BehaviourHoldingTimeBound = 10;
constexpr float SpeedVariation = 0.1f;
constexpr float AvoidanceRadius = 0.3f;
constexpr float AvoidanceTimeHorizon = 1;
constexpr float IdleScore = 0.1f;
constexpr Vec2 BoundsSize{0.1f, 0.1f};
constexpr Vec3 TeamMarkerOffset{0, -0.1f, 0.05f};

// A kind of unit as the player has it now.
struct Kind {
    // Neither reference is owned here. A Kind serves the spawn call that looked it up and isn't
    // stored on the unit.
    const UnitDataConfig& Config;
    const UnitSkinSpriteConfig& Skin;
    // Zero for humans, and for zombies of which the player has no detail data.
    int Level;

    bool IsZombie() const { return Config.UnitType == UnitType::Zombie; }
    bool IsHuman() const { return Config.UnitType == UnitType::Human; }
};

// Carries the starting values from the configuration to the unit's components. What a builder
// leaves alone stays 0, such as a human's defense.
struct Stats {
    AttackData Attack;
    float Health = 0;
    float Speed = 0;
    float Defense = 0;
    float Offensive = 0;
};

Kind FindKind(int unitId)
{
    const UnitDataConfig* config = Game::Config->Get<UnitDatabase>()->FindUnit(unitId);
    if (!config)
        throw std::invalid_argument(fmt::format("There is no unit {}", unitId));

    UserData& player = UserData::Instance();
    const bool isZombie = config->UnitType == UnitType::Zombie;
    const auto* skin = isZombie ? player.GetZombieSkinSpriteConfig(unitId) : player.GetHumanSkinSpriteConfig(unitId);
    // An empty animator list is refused here because AddLooks picks a random element from it, and
    // by then the entity would already exist.
    if (!skin || skin->SpriteSheetAnimator.empty())
        throw std::invalid_argument(fmt::format("Unit {} has no skin", unitId));

    const ZombieDetailData* detail = isZombie ? player.GetZombieDetailData(unitId) : nullptr;
    return {*config, *skin, detail ? detail->Level : 0};
}

// The speed factor is drawn on each call, so units of one batch differ slightly. With a variation
// of 0.1, a configured speed of 2 comes out between 1.8 and 2.2.
Stats BaseStats(const UnitDataConfig& config)
{
    return {
        .Attack = AttackData(config.Atk, config.AttackInterval, config.AttackDistance, config.AttackRepulseForce),
        .Health = static_cast<float>(config.Hp),
        .Speed = config.Speed * (1 + Utility::Random::GetRandom(-SpeedVariation, SpeedVariation)),
    };
}

Stats HumanStats(const UnitDataConfig& config)
{
    const float times = PlayerStat(StatType::HumanBasicAttributesTimes);
    Stats stats = BaseStats(config);
    // The product is cut, not rounded: an attack of 7 at 1.5 times gives 10.5 and is stored as 10.
    stats.Attack.BasicAtk = static_cast<int>(config.Atk * times);
    stats.Health *= times;
    stats.Speed *= times;
    // Without a current level the offensive value stays 0.
    if (const LevelDataConfig* level = CurrentLevel::Config())
        stats.Offensive = level->DefaultAlertValue;
    return stats;
}

// Upgrades come first, then each stat's percentage and flat bonus, and the overall factor last, so
// it multiplies the flat bonus too. Health 100 with an upgrade of 20, a percentage of 1.5, a bonus
// of 10 and a factor of 2 becomes 2 * (120 * 1.5 + 10) = 380.
Stats ZombieStats(const UnitDataConfig& config, int upgradeLevel)
{
    Stats stats = BaseStats(config);
    float atk = static_cast<float>(config.Atk);
    if (upgradeLevel > 0) {
        atk += NumericalSetup::CalcZombieAtkTotalUpgrade(config.Atk, upgradeLevel);
        stats.Health += NumericalSetup::CalcZombieHpTotalUpgrade(config.Hp, upgradeLevel);
        // The gain is computed from the configured speed, so the random variation already in the
        // stat doesn't affect it.
        stats.Speed += NumericalSetup::CalcZombieSpeedTotalUpgrade(config.Speed, upgradeLevel);
        // Attack speed is upgraded as a rate and turned back into an interval. An interval of 2 is
        // a rate of 0.5; a gain of 0.5 makes it 1, and the interval becomes 1. With no gain the
        // configured interval stays untouched.
        const float rate = 1 / config.AttackInterval;
        if (const float gain = NumericalSetup::CalcZombieAtkSpeedTotalUpgrade(rate, upgradeLevel); gain != 0)
            stats.Attack.BasicAttackInterval = 1 / (gain + rate);
    }

    const float times = PlayerStat(StatType::ZombieBasicAttributesTimes);
    // Both parts are cut to whole numbers before they are added, and the scaled sum is cut again.
    // An attack of 15 at 1.5 gives 22, a bonus of 3.7 gives 3, and a factor of 1.5 turns the 25
    // into 37.
    const int melee = static_cast<int>(atk * PlayerStat(StatType::ZombieMeleeDamagePercentage)) +
                      static_cast<int>(PlayerStat(StatType::ZombieMeleeDamage));
    stats.Attack.BasicAtk = static_cast<int>(times * melee);
    stats.Attack.LeechLife = PlayerStat(StatType::LeechLife);
    stats.Health =
        times * (stats.Health * PlayerStat(StatType::ZombieHealthPercentage) + PlayerStat(StatType::ZombieHealth));
    stats.Speed =
        times * (stats.Speed * PlayerStat(StatType::ZombieSpeedPercentage) + PlayerStat(StatType::ZombieSpeed));
    stats.Defense = PlayerStat(StatType::DamageReduction);
    stats.Offensive = 1;
    return stats;
}

void AddBody(World& world, Entity unit, int teamId, const Kind& kind)
{
    const float holdingTime = static_cast<float>(Utility::Random::GetRandom(0, BehaviourHoldingTimeBound));
    // Stat upgrades belong to zombies on the player's team. On another team a zombie is built at
    // level 0, though the PlayerStat factors still apply to it.
    const int upgradeLevel = teamId == Constant::PlayerZombieTeamId ? kind.Level : 0;
    const Stats stats = kind.IsZombie() ? ZombieStats(kind.Config, upgradeLevel) : HumanStats(kind.Config);

    if (kind.IsZombie())
        world.Add<ZombieData>(unit);
    else
        world.AddAll<HumanData, BelongBuilding>(unit);
    world.Add(unit, UnitData{.UnitType = kind.Config.UnitType,
                             .BehaviourHoldingTime = holdingTime,
                             .Offensive = stats.Offensive,
                             .EnergyCost = kind.Config.EnergyCost});
    world.Add(unit, TeamId{teamId});
    // The single-argument Value sets full and present health alike, so the unit starts unhurt.
    world.Add(unit, HPData{Value(stats.Health)});
    world.Add(unit, stats.Attack);
    world.Add(unit, DefenseData{stats.Defense});
    world.Add(unit, SpeedData(stats.Speed, world.Get<PositionData>(unit).Value));
    // An index of -1 points at no node. The path search sets the index when it answers a request.
    world.Add(unit, PathFollow{.PathNodeIndex = -1});
    // Avoidance gets the same speed as SpeedData, random part included. Computing the stats a
    // second time would draw a different one.
    world.Add(unit, ORCAAgent{.teamId = teamId,
                              .maxSpeed_ = stats.Speed,
                              .radius_ = AvoidanceRadius,
                              .timeHorizon_ = AvoidanceTimeHorizon});
    world.Add(unit, BoundsData{.BoundsType = BoundsType::Circle, .Size = BoundsSize});
    world.Add(unit, ReadOnlyVariableData::BoneDataArray.at(static_cast<size_t>(kind.Config.BoneType)));
    // These start empty but must exist: the path search and the push code query for their buffers
    // and would pass over a unit without them.
    world.AddAll<Buffer<PathPos>, Buffer<DamageEvent>, Buffer<RestoreHpEvent>, Buffer<ForceBuffer>>(unit);
}

void AddLooks(World& world, Entity unit, const Kind& kind)
{
    world.Add(unit, SpriteColor{.Value = Constant::White});
    world.AddAll<SpriteUv, SpriteMatrix, SpriteTransform, ScaleData>(unit);
    // Drawn for each unit, so one batch can mix the animators of its skin.
    const std::string& animator = Extension::GetRandom(kind.Skin.SpriteSheetAnimator);
    SpriteSheetAnimationSystem::AddSpriteSheetAnimatorComponent(
        world, unit, Game::Config->Get<SpriteSheetDatabase>()->FindAnimator(animator));
}

void AddMind(World& world, Entity unit, const Kind& kind)
{
    world.Add(unit, IdleEvaluate{.Score = IdleScore});
    world.AddAll<ActionHub, AttackEvaluate, ObeyEvaluate, ProtectEvaluate>(unit);
    if (kind.IsHuman())
        world.AddAll<EscapeEvaluate, AlertEvaluate>(unit);
}

// The configured entries add their own components, so which ones a unit ends up with is decided by
// the data and not here.
void AddTalents(World& world, Entity unit, const UpgradeConfig& upgrade)
{
    for (const auto& logic : upgrade.UnitLogicVariableBases)
        logic->AddComponent(world, unit);
    for (const auto& buff : upgrade.BuffVariableBases)
        buff->AddComponent(world, unit);
    if (const auto& weapon = upgrade.EquipWeapon)
        EquipWeapon(unit, weapon->DefaultWeaponId, weapon->Pos, weapon->TotalBulletCount);
}

void AddEffects(World& world, Entity unit, const UnitDataConfig& config)
{
    if (const auto& effect = config.EffectOnSpawn) {
        // The particle is parented to the unit, so its position is the configured offset and not a
        // place in the world. The destroy effect below is only stored on the unit for later.
        const auto id = static_cast<SpriteSheetParticleValue>(effect->GetParticleId());
        SpriteSheetParticleSystem::CreateParticle(world, {.Id = id, .Position = effect->PosOffset, .Parent = unit});
    }
    if (const auto& effect = config.EffectOnDestroy)
        world.Add(unit, EffectOnDestroyData{effect->ParticleType, effect->GetParticleId(), effect->PosOffset});
}

// Humans who are not the player's enemies stand on a coloured ring.
void AddTeamMarker(World& world, Entity human, int teamId)
{
    // Humans on the player's zombie team count as friends and those on the static team as neutral.
    // On other teams they get no ring.
    const bool isFriend = teamId == Constant::PlayerZombieTeamId;
    if (!isFriend && teamId != Constant::StaticTeamId)
        return;
    const auto id = isFriend ? SpriteSheetParticleValue::FriendMark : SpriteSheetParticleValue::NeutralMark;
    SpriteSheetParticleSystem::CreateParticle(
        world, {.Id = id, .Position = TeamMarkerOffset, .Parent = human, .LifeTime = -1});
}

Entity Complete(World& world, Entity unit, int teamId, const Kind& kind)
{
    AddBody(world, unit, teamId, kind);
    AddLooks(world, unit, kind);
    AddMind(world, unit, kind);
    if (const UpgradeConfig* upgrade = kind.Config.GetUpgradeConfig(kind.Level))
        AddTalents(world, unit, *upgrade);
    AddEffects(world, unit, kind.Config);
    if (kind.IsHuman())
        AddTeamMarker(world, unit, teamId);
    return unit;
}

Entity CreateAt(World& world, Vec3 position)
{
    // Set before either component is written, so that position and transform hold the same depth.
    position.z = position.y * Constant::YRatio;
    const Entity unit = world.CreatePacked();
    world.Add(unit, PositionData{position});
    world.Add(unit, WorldTransform::At(position));
    world.AddAll<RotationData, OutOfBattleData>(unit);
    return unit;
}

} // namespace

Entity SpawnUnitEntity(int teamId, int unitId, Vec3 position)
{
    // Looked up before CreateAt runs, so a throw leaves no half-made entity behind.
    const Kind kind = FindKind(unitId);
    World& world = BattleWorld();
    return Complete(world, CreateAt(world, position), teamId, kind);
}

std::vector<Entity> SpawnUnitEntities(int teamId, int unitId, std::span<const Vec3> positions)
{
    // One lookup serves the whole batch, while speed, holding time and animator are still drawn
    // for each unit. An unknown kind throws even when there are no positions.
    const Kind kind = FindKind(unitId);
    World& world = BattleWorld();
    std::vector<Entity> units;
    units.reserve(positions.size());
    // The result keeps the order of the positions, one unit for each.
    for (const Vec3& position : positions)
        units.push_back(CreateAt(world, position));
    for (const Entity unit : units)
        Complete(world, unit, teamId, kind);
    return units;
}

// The entity must carry PositionData, which AddBody reads. Its depth is left as it is, and the
// transform, rotation and OutOfBattleData that CreateAt adds are up to the caller.
Entity HandleEntity(int teamId, Entity entity, World& world, int unitId)
{
    return Complete(world, entity, teamId, FindKind(unitId));
}

// Works on BattleWorld(), so the entity has to live in that world.
void EquipWeapon(Entity entity, int weaponId, Vec3 position, int totalBullet)
{
    WeaponSystem::CreateWeapon(BattleWorld(), entity, weaponId, position, totalBullet);
}

} // namespace Gloamrun::UnitFactory
