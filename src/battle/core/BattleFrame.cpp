/*
 * Builds the battle's frame as a tree of system groups. AddBattleSystems starts at the world's
 * root group, AddFrame lays out the stages, and the other functions fill the group they are given
 * with systems or further groups. The order of the calls is the order of the frame, from data
 * preparation through thinking, movement and combat to drawing and bookkeeping. Systems hand data
 * on through shared maps, queues and components, so moving a line can leave a reader with the
 * previous frame's data. Nothing is updated here; that is left to World::Update.
 */
#include "battle/core/BattleFrame.h"

#include "battle/ai/ActionSystem.h"
#include "battle/ai/BehaviorSystem.h"
#include "battle/ai/EvaluateSystem.h"
#include "battle/ai/PlanActionSystem.h"
#include "battle/ai/ProtectActionSystem.h"
#include "battle/ai/ProtectEvaluateSystem.h"
#include "battle/ai/ProtectTargetQuadrantSystem.h"
#include "battle/combat/AttackSystem.h"
#include "battle/combat/BuffSystems.h"
#include "battle/combat/CollisionSystem.h"
#include "battle/combat/WeaponSystem.h"
#include "battle/core/AlertSystem.h"
#include "battle/core/AreaSystem.h"
#include "battle/core/DOTSEventSystem.h"
#include "battle/core/DamageSystem.h"
#include "battle/core/DestroySystem.h"
#include "battle/core/EntityBattlePowerSystem.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/UnitSpawnSystem.h"
#include "battle/core/UpdateEntityDataSystem.h"
#include "battle/core/UserDataModifySystem.h"
#include "battle/movement/AStartPathSystem.h"
#include "battle/movement/ForceSystem.h"
#include "battle/movement/MoveSystem.h"
#include "battle/movement/ORCASystem.h"
#include "battle/movement/PathFollowSystem.h"
#include "engine/entities/TransformSystem.h"
#include "engine/entities/World.h"
#include "levels/goals/GoalSystems.h"
#include "render/audio/BattleAudioSystems.h"
#include "render/blood/ProxyParticleSystem.h"
#include "render/overlays/BubbleSystem.h"
#include "render/overlays/HpBarSystem.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "render/sprites/SpriteSheetAnimationSystem.h"
#include "render/sprites/SpriteSheetColorSystem.h"
#include "render/sprites/SpriteSheetMatrixSystem.h"
#include "render/sprites/SpriteSheetRenderSystem.h"
#include "render/sprites/SpriteSheetUvSystem.h"
#include "render/sprites/SpriteTransformSystem.h"
#include "render/sprites/SyncUnitStatusSystem.h"
#include "units/bosses/FemaleSingerSystem.h"
#include "units/bosses/GuitaristUnitSystem.h"
#include "units/bosses/HeroSystem.h"
#include "units/bosses/KnightThugUnitSystem.h"
#include "units/bosses/MeatballsUnitSystem.h"
#include "units/bosses/MetalTorrentUnitSystem.h"
#include "units/bosses/PhantomMysteryUnitSystem.h"
#include "units/bosses/SilentLadyUnitSystem.h"
#include "units/skills/DeliverySystem.h"
#include "units/skills/SageDeadSystem.h"
#include "units/skills/TemporaryArmorSystem.h"
#include "units/skills/ThunderAreaSystem.h"
#include "units/specials/BoilingWaterSystem.h"
#include "units/specials/BrambleSystem.h"
#include "units/specials/EmberSystem.h"
#include "units/specials/EnergyNucleationSystem.h"
#include "units/specials/MinerSystem.h"
#include "units/specials/MixSystem.h"
#include "units/specials/MoleSystem.h"
#include "units/specials/ScorpionSystem.h"
#include "units/specials/SmokerSystem.h"
#include "units/specials/TrackerSystem.h"
#include "units/specials/TransportCarrierSystem.h"
#include "units/specials/WitchSystem.h"
#include "units/specials/ZombieArmorSystem.h"
#include "units/specials/ZombieHouseflySystem.h"
#include "units/specials/ZombieMotherSystem.h"
#include "units/specials/ZombieMudSystem.h"
#include "units/specials/ZombieNestSystem.h"
#include "units/terrain/BlackHoleSystem.h"
#include "units/terrain/LandmineSystem.h"
#include "units/terrain/TerrainSystem.h"

namespace Gloamrun {
namespace {

// Fills one group of a world.
class Group {
public:
    // Holds references only, so the copies passed by value to the filling functions write into the
    // same world and group.
    Group(World& world, SystemGroup& systems) : m_World(world), m_Systems(systems) {}

    // The group gets the world's own instance, the one other systems reach through `world.System`,
    // as AlertSystem does with BubbleSystem.
    template <class System>
    void Add()
    {
        m_Systems.Add(m_World.System<System>());
    }

    // The new group takes its place among its neighbours at this call and is filled before the
    // call returns. `fill` may add groups of its own, as AddDataPreparation does.
    void AddGroup(const char* name, void (*fill)(Group)) { fill({m_World, m_World.AddGroup(m_Systems, name)}); }

    // A group whose first member runs as one job beside the others.
    void AddGroupBesideFirst(const char* name, void (*fill)(Group))
    {
        SystemGroup& systems = m_World.AddGroup(m_Systems, name);
        // The first member is whichever system `fill` adds first. It must not write what the
        // others read, nor read what they write, because they run at the same time.
        systems.FirstAlongsideRest = true;
        fill({m_World, systems});
    }

private:
    World& m_World;
    SystemGroup& m_Systems;
};

void AddTerrain(Group group)
{
    group.Add<OilTerrainSystem>();
    group.Add<FireTerrainSystem>();
}

// The health bars read the units' health and bones and write only their own sprites, which the spatial hash does not
// read; their loops are short, and the main thread would run them alone while the other threads wake. So they are
// kept up as one job while the hash is built.
void AddBarsAndHashes(Group group)
{
    // Has to stay the first line, since its place alone makes it the job that runs beside the
    // others.
    group.Add<HpBarSystem>();
    group.Add<MapSystem>();
    // Fills the hash that AreaSystem searches during combat. MoveSystem has run by then, so areas
    // are tested against positions from before this frame's movement.
    group.Add<QuadrantSystem>();
}

// The grids and the spatial hashes describe the start of the frame, and are complete before anything reads them.
void AddDataPreparation(Group group)
{
    group.AddGroupBesideFirst("HpBarAndQuadrantSystemGroup", AddBarsAndHashes);
    group.Add<UnitSpawnSystem>();
    group.Add<ProtectTargetQuadrantSystem>();
    group.AddGroup("TerrainSystemGroup", AddTerrain);
}

// The path fields are made ready while the targets are scored.
void AddFieldsAndEvaluation(Group group)
{
    // Swapping these two lines would make the scoring the side job instead.
    group.Add<PathFieldSystem>();
    group.Add<EvaluateSystem>();
}

// A path that an action asks for is found in the next frame, in time for that frame's planning.
void AddThinking(Group group)
{
    group.Add<BehaviorSystem>();
    group.AddGroupBesideFirst("PathFieldAndEvaluateSystemGroup", AddFieldsAndEvaluation);
    group.Add<AStartPathSystem>();
    group.Add<PlanActionSystem>();
    group.Add<ActionSystem>();
    group.Add<ProtectActionSystem>();
    group.Add<ProtectEvaluateSystem>();
}

// ORCA chooses velocities that keep neighbours from colliding, so it belongs after the path has
// given a direction and before the move is made.
void AddMovement(Group group)
{
    group.Add<PathFollowSystem>();
    group.Add<ORCASystem>();
    group.Add<MoveSystem>();
}

// Nested in the combat group ahead of the buffs and DamageSystem, so a boss that hurts somebody
// keeps to the order that AddCombat asks for.
void AddBosses(Group group)
{
    group.Add<HeroSystem>();
    group.Add<FemaleSingerSystem>();
    group.Add<GuitaristUnitSystem>();
    group.Add<MeatballsUnitSystem>();
    group.Add<KnightThugUnitSystem>();
    group.Add<SilentLadyUnitSystem>();
    group.Add<MetalTorrentUnitSystem>();
    group.Add<PhantomMysteryUnitSystem>();
}

// Buffs have their turn after the bosses and right before DamageSystem. EndBuffSystem is not among
// them: it waits in AddBookkeeping, behind the drawing.
void AddBuffs(Group group)
{
    group.Add<LockHpBuffSystem>();
    group.Add<OnFireBuffSystem>();
    group.Add<PoisonBuffSystem>();
    group.Add<SprintBuffSystem>();
    group.Add<StealthBuffSystem>();
    group.Add<BlindingBuffSystem>();
    group.Add<SlowDownBuffSystem>();
    group.Add<DizzinessBuffSystem>();
    group.Add<AbsorbZombieBuffSystem>();
    group.Add<SOTRestraintBuffSystem>();
    group.Add<ElectricShockBuffSystem>();
    group.Add<AbsorbDeadBodyBuffSystem>();
    group.Add<AdjustAttackIntervalBuffSystem>();
}

// Whatever hurts comes before the damage system.
void AddCombat(Group group)
{
    group.Add<MixSystem>();
    // Refills the ResultEntityBuffer of each area. A system below this line finds this frame's
    // lists, while one above it would find those of the frame before.
    group.Add<AreaSystem>();
    group.Add<MoleSystem>();
    // Looks for humans with an AttackAction, so it comes after the thinking. The bubble it pushes
    // waits in a queue for BubbleSystem, which runs later in the same frame.
    group.Add<AlertSystem>();
    group.Add<EmberSystem>();
    group.Add<ForceSystem>();
    group.Add<MinerSystem>();
    group.Add<WitchSystem>();
    group.Add<AttackSystem>();
    group.Add<SmokerSystem>();
    // Melee hits are queued from here, which is why it stands ahead of DamageSystem.
    group.Add<WeaponSystem>();
    group.Add<BrambleSystem>();
    group.Add<TrackerSystem>();
    group.Add<DeliverySystem>();
    group.Add<LandmineSystem>();
    group.Add<SageDeadSystem>();
    group.Add<ScorpionSystem>();
    group.Add<BlackHoleSystem>();
    group.Add<CollisionSystem>();
    group.Add<ZombieMudSystem>();
    group.Add<DogTrackerSystem>();
    group.Add<ZombieNestSystem>();
    group.Add<ThunderAreaSystem>();
    group.Add<ZombieArmorSystem>();
    group.Add<BoilingWaterSystem>();
    group.Add<ZombieMotherSystem>();
    group.Add<TemporaryArmorSystem>();
    group.AddGroup("UnitLogicSystemGroup", AddBosses);
    group.Add<ZombieHouseflySystem>();
    group.AddGroup("BuffUpdateSystemGroup", AddBuffs);
    // Refills CallForHelpMultiHashMap when EvaluateSystem has already had its turn, so a cry
    // raised in frame 10 is heard in frame 11. The two systems below run once the damage step is
    // over.
    group.Add<DamageSystem>();
    group.Add<EnergyNucleationSystem>();
    group.Add<TransportCarrierSystem>();
}

// Placed after combat, so that sounds can follow what DamageSystem did in this frame.
void AddSounds(Group group)
{
    group.Add<MoanAudioSystem>();
    group.Add<BreakDoorAudioSystem>();
    group.Add<EndEntityAudioSystem>();
    group.Add<HumanPunchAudioSystem>();
    group.Add<HumanGunShotAudioSystem>();
    group.Add<UnitFallDownAudioSystem>();
    group.Add<ZombieAttackAudioSystem>();
    group.Add<BulletHitBodyAudioSystem>();
}

// Stands after combat to take in the particles pushed there, such as those of StrikeInMelee,
// before the sprites are prepared and drawn.
void AddParticles(Group group)
{
    group.Add<ProxyParticleSystem>();
    group.Add<SpriteSheetParticleSystem>();
}

void AddSpritePreparation(Group group)
{
    group.Add<SpriteSheetAnimationSystem>();
    group.Add<SpriteTransformSystem>();
}

void AddSpriteDrawing(Group group)
{
    group.Add<SpriteSheetUvSystem>();
    group.Add<SpriteSheetColorSystem>();
    group.Add<SpriteSheetMatrixSystem>();
    group.Add<SpriteSheetRenderSystem>();
}

// Every system that pushes events comes before the event system, so they are performed in their own frame.
void AddBookkeeping(Group group)
{
    group.Add<LevelSystem>();
    group.Add<BubbleSystem>();
    group.Add<DestroySystem>();
    group.Add<EndBuffSystem>();
    group.Add<GoalAreaSystem>();
    group.Add<EntityGoalSystem>();
    group.Add<UserDataModifySystem>();
    group.Add<DOTSEventSystem>();
    group.Add<UpdateEntityDataSystem>();
}

// The world plays back its begin-of-frame commands before this, and its end-of-frame commands after it.
void AddFrame(Group group)
{
    group.AddGroup("DataPreSystemGroup", AddDataPreparation);
    group.AddGroup("AISystemGroup", AddThinking);
    group.AddGroup("MoveSystemGroup", AddMovement);
    // Added straight to the frame, it runs once movement is over and before the first combat
    // system.
    group.Add<SyncUnitStatusSystem>();
    group.AddGroup("BattleCalcSystemGroup", AddCombat);
    group.AddGroup("EntityAudioSystemGroup", AddSounds);
    group.Add<EntityBattlePowerSystem>();
    group.AddGroup("ParticleSystemGroup", AddParticles);
    group.AddGroup("SpriteSheetRenderDataPreSystemGroup", AddSpritePreparation);
    // Follows combat, where Animate writes the PositionData and RotationData of weapons, and
    // precedes the drawing, so that a swing shows in the frame in which it was posed.
    group.Add<TransformSystem>();
    group.AddGroup("SpriteSheetRenderSystemGroup", AddSpriteDrawing);
    group.AddGroup("LateSystemGroup", AddBookkeeping);
}

} // namespace

// BattleWorld calls this once for each world it makes. Its pointer is already set by then, so a
// system whose constructor asks for the battle world gets this one and does not start a second.
void AddBattleSystems(World& world)
{
    AddFrame({world, world.Systems()});
}

} // namespace Gloamrun
