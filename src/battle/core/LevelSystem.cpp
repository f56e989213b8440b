/*
 * Ages, fades and removes the dead, turns some dead humans into zombies and keeps the level's
 * counts. While a level runs, an update first spawns zombies at the positions queued earlier, then
 * advances the death timers, counts new deaths, orders the removal of old bodies and records the
 * totals. Flags on `Dead` keep a death from being counted twice. `ResetBattle` prepares the counts
 * for a level. `ClearBattle` ends it at once but empties the world only when the next frame
 * begins, and `m_IsClearing` holds back loading until then.
 */
#include "battle/core/LevelSystem.h"

#include "battle/combat/WeaponComponents.h"
#include "battle/core/AlertSystem.h"
#include "battle/core/CurrentLevel.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitFactory.h"
#include "battle/movement/VehicleComponents.h"
#include "config/Constant.h"
#include "config/ReadOnlyVariableData.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/core/FreeMemory.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "framework/utility/DOTSExtension.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "player/UserData.h"
#include "render/blood/ProxyParticleSystem.h"
#include "render/particles/ReadOnlyParticleData.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"
#include "ui/hud/Main.h"
#include "units/specials/MixData.h"

namespace Gloamrun {
namespace {

// Seconds after death.
constexpr float FadeStart = 2;
// The fade starts at 2 seconds and takes one, so a human body is removed just after it has become
// fully transparent.
constexpr float HumanRemoval = 3;
constexpr float OtherRemoval = 5;

// Before the level's start only the bodies that fly: see `Update`.
template <class Query>
Query& FlungUnless(bool isStarted, Query&& query)
{
    // Narrows the caller's query in place and returns a reference to it. That query may be a
    // temporary, so the result has to be used within the same expression, as the callers do by
    // chaining `ForEach`.
    if (!isStarted)
        query.template All<FlyingBody>();
    return query;
}

void AgeBodies(World& world, bool isStarted)
{
    const float deltaTime = TimeSystem::DeltaTime();
    FlungUnless(isStarted, world.Query<Dead>()).ForEach([deltaTime](Dead& dead) { dead.Time += deltaTime; });
    // Opaque until `FadeStart`, then one second to nothing: at 1 second min(1, 2) gives 1, at 2.5
    // seconds the alpha is 0.5, at 3 it is 0. Bodies absorbed by a mix keep their colour.
    FlungUnless(isStarted, world.Query<SpriteColor, const Dead>().None<AbsorbedByMix>())
        .ForEach(
            [](SpriteColor& color, const Dead& dead) { color.Value.a = std::min(1.0f, 1 - (dead.Time - FadeStart)); });
}

int CountNewKills(World& world)
{
    int kills = 0;
    world.Query<Dead, const TeamId>().ForEach([&kills](Dead& dead, const TeamId& team) {
        // The exchange stands first so that it marks every body, whatever its team. It yields the
        // old flag, so a body adds 1 only on its first pass and only if it belongs to one of the
        // two human teams.
        kills += !std::exchange(dead.HasBeenKillStatistics, true) && GameUtility::IsPlayerEnemy(team.Value);
    });
    return kills;
}

template <class Side>
int CountNewDeaths(World& world)
{
    int deaths = 0;
    world.Query<Dead>().template All<Side>().ForEach(
        [&deaths](Dead& dead) { deaths += !std::exchange(dead.HasBeenStatistics, true); });
    return deaths;
}

template <class Side>
int CountLiving(World& world)
{
    return world.Query<const UnitData>().template All<Side>().template None<Dead>().Count();
}

int CountEnemies(World& world)
{
    int enemies = 0;
    // Goes by team as well as by kind: a human on any other team is in `HumanCount` but not in
    // this number.
    world.Query<const TeamId>().All<HumanData>().None<Dead>().ForEach(
        [&enemies](const TeamId& team) { enemies += GameUtility::IsPlayerEnemy(team.Value); });
    return enemies;
}

void CountDeed(const char* key, int count)
{
    if (count > 0)
        UserData::Instance().CountDeed(key, count);
}

} // namespace

std::optional<LevelSystem::AnalyzeData> LevelSystem::LevelAnalyzeData;
std::optional<LevelSystem::AnalyzeEndLessData> LevelSystem::LevelAnalyzeEndLessData;

// The read-only tables are the battle's; they go with it.
LevelSystem::~LevelSystem()
{
    CurrentLevel::EndScope();
    ReadOnlySpriteData::Dispose();
    ReadOnlyParticleData::Dispose();
    ReadOnlyVariableData::Dispose();
}

void LevelSystem::AddSummonCount(int count)
{
    if (LevelAnalyzeData)
        LevelAnalyzeData->SummonCount += count;
}

void LevelSystem::AddEnergyCost(float cost)
{
    if (LevelAnalyzeData)
        LevelAnalyzeData->EnergyCost += cost;
}

void LevelSystem::ResetBattle(const LevelDataConfig& level)
{
    m_World.System<AlertSystem>().ResetAlert(level.DefaultAlertValue);
    // Only the counts that grow by adding are set here. `Record` works out the living afresh at
    // each update.
    StartHumanCount = CountLiving<HumanData>(m_World);
    DeadCount = 0;
    LevelAnalyzeData = AnalyzeData{};
    LevelAnalyzeEndLessData = AnalyzeEndLessData{};
    m_World.System<QuadrantSystem>().InitMapSetting();
}

// Waiting for the next frame also catches what the rest of this one creates.
void LevelSystem::ClearBattle()
{
    CurrentLevel::EndScope();
    // Raised before the clearing is deferred, so that a load requested in this same frame already
    // waits.
    m_IsClearing = true;
    m_World.BeginFrameCommands().Defer([this](World& world) {
        // Positions still queued belong to the old level; left in place, they would raise zombies
        // in the next one.
        m_HumanConvertToZombieNativeQueue.Clear();
        world.Clear();
        // By now the level's scene and the assets that only it used are gone too.
        ReturnFreeMemory();
        m_IsClearing = false;
    });
    MapSystem::DisposePathFindingGrid();
    MapSystem::DisposeWallGrid();
    m_World.System<ProxyParticleSystem>().Reset();
}

// A body flung before the level's start, run over as its opening story plays, flies, grows and spins until its death
// steps remove it; had they waited for the start, it would by then have flown far beyond the map at many times its
// size, a picture that sweeps over the whole view. So its death timer, fade and removal run whatever the start flag,
// and only they: nothing is counted, and nobody rises, before the start.
void LevelSystem::Update(World& world)
{
    if (!CenterControlComponent::IsLevelStart) {
        if (world.Query<const FlyingBody>().All<Dead>().Count() == 0)
            return;
        AgeBodies(world, false);
        RemoveBodies(false);
        return;
    }
    // `RemoveBodies` fills the queue later in the update, so a zombie rises at the earliest one
    // update after its body's removal was ordered. Positions queued before the level's start wait
    // for its first update.
    RaiseZombies();
    AgeBodies(world, true);
    // Counting comes before `RemoveBodies`, so even a body that passes its time limit in one long
    // frame is counted before its destruction is ordered.
    const int kills = CountNewKills(world);
    CountDeed("KillEnemy", kills);
    CountDeed("HumanDead", CountNewDeaths<HumanData>(world));
    CountDeed("ZombieDead", CountNewDeaths<ZombieData>(world));
    RemoveBodies(true);
    Record(kills);
    if (Main* hud = Game::MainHUD())
        hud->RefreshAlert();
}

void LevelSystem::RaiseZombies()
{
    auto& particles = m_World.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue();
    m_HumanConvertToZombieNativeQueue.Drain([&particles](Vec3 position) {
        particles.Push({.Id = SpriteSheetParticleValue::BecomeZombie, .Position = position});
        UnitFactory::SpawnUnitEntity(Constant::PlayerZombieTeamId, Constant::DefaultZombieUnitId, position);
    });
}

void LevelSystem::RemoveBodies(bool isStarted)
{
    CommandBuffer& commands = m_World.Commands();
    const float infection = UserData::Instance().GetStatValue(StatType::ProbabilityOfInfection);
    FlungUnless(isStarted, m_World.Query<const Dead, const PositionData>().All<HumanData>())
        .ForEach([&](QueryRow row, const Dead& dead, const PositionData& position) {
            // The limit itself still belongs to the body's time: at exactly 3 seconds it stays.
            if (dead.Time <= HumanRemoval)
                return;
            commands.Destroy(row.Entity);
            JobRandom random = RandomFor(row.Index);
            // The chance to rise is rolled when the body is removed, not at the moment of death.
            if (DOTSExtension::FloatProbability(random, infection))
                m_HumanConvertToZombieNativeQueue.Push(position.Value);
        });
    FlungUnless(isStarted, m_World.Query<const Dead>().None<HumanData>()).ForEach([&](Entity entity, const Dead& dead) {
        if (dead.Time > OtherRemoval)
            commands.Destroy(entity);
    });
    FlungUnless(isStarted, m_World.Query<const Dead, const LinkWeaponData>())
        .ForEach([&](const Dead& dead, const LinkWeaponData& weapons) {
            if (dead.Time > OtherRemoval) {
                commands.Destroy(weapons.WeaponEntity);
                commands.Destroy(weapons.SecondaryWeaponEntity);
            }
        });
}

void LevelSystem::Record(int kills)
{
    if (LevelAnalyzeData) {
        LevelAnalyzeData->TotalTime += TimeSystem::DeltaTime();
        LevelAnalyzeData->KillCount += kills;
    }
    UserData::Instance().UserWorld.TotalHumanDeathCount += kills;

    const int zombies = CountLiving<ZombieData>(m_World);
    const int enemies = CountEnemies(m_World);
    // The kills are checked too, because the other numbers can hide them: if one of 10 enemies
    // dies as another arrives, there are still 10, but the dead shown must rise by one.
    const bool hasChanged = enemies != EnemyCount || zombies != ZombieCount || kills != 0;
    if (Main* hud = Game::MainHUD(); hud && hasChanged)
        hud->RefreshStatisticsData(zombies, enemies, DeadCount + kills);
    HumanCount = CountLiving<HumanData>(m_World);
    ZombieCount = zombies;
    DeadCount += kills;
    EnemyCount = enemies;
}

} // namespace Gloamrun
