/*
 * Keeps the statue's durability and what follows from its fall. `GradeStatue` turns the durability
 * into a grade and, at two thresholds, adds tags that `RunEnergyStagnation` and `BurstNodes` act
 * on in later frames, while `DrainStatue` takes off the losses gathered in the lady's buffer.
 * Nodes change sides by request: `UnlockNode` queues a `SetTeamId`, and `ChangeTeams` carries it
 * out. Zombies and nodes are hurt through `Hit`, the zombies by a share of their full health.
 */
#include "battle/core/DeathComponents.h"
#include "battle/core/RingSearch.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/SilentLadyScene.h"
#include "units/bosses/SilentLadyUnitSystem.h"

#include <utility>

namespace Gloamrun {
namespace {

using namespace BossMoves;
using Nodes = Buffer<LadyExistenceNode>;

constexpr float FullDurability = 100;
constexpr float UnstableDurability = 44;
constexpr float CrisisDurability = 25;
constexpr float BurstDurability = 15;

constexpr float StagnationSeconds = 3;
constexpr float DurabilitySoughtInStagnation = 55;
constexpr int StagnationRings = 7;
constexpr float StagnationSharePerSecond = 0.25f;

constexpr float BurstRadius = 2;
constexpr float BurstShare = 0.25f;

// From where it stands, so that it is not pushed. Tells whether it was a zombie that can be hurt.
bool TakeShareOfHealth(World& world, const QuadrantData& entry, Entity attacker, float share)
{
    const auto* health = world.Find<HPData>(entry.Entity);
    const auto* position = world.Find<PositionData>(entry.Entity);
    if (!IsPlayerZombie(entry) || !health || !position)
        return false;
    // The share is of full health, not of what is left, so the blows do not shrink as the zombie
    // weakens.
    Hit(world, entry.Entity, attacker, position->Value, share * health->Hp.OriginalValue);
    return true;
}

// Strikes the node for exactly its current health, 80 for a node with 80 left, and leaves the
// consequences to the ordinary handling of a blow. Nothing happens to an entity without health or
// position.
void Shatter(World& world, Entity node, Entity attacker)
{
    const auto* health = world.Find<HPData>(node);
    const auto* position = world.Find<PositionData>(node);
    if (health && position)
        Hit(world, node, attacker, position->Value, health->Hp.CurrentValue);
}

void DrainZombiesInStagnation(World& world, float deltaTime)
{
    world.Query<EnergyStagnationCheckDamage, const PositionData>().ForEach(
        [&](Entity marker, EnergyStagnationCheckDamage& stagnation, const PositionData& position) {
            stagnation.CurrentTime += deltaTime;
            if (stagnation.CurrentTime > StagnationSeconds)
                return world.Commands().Destroy(marker);
            // The marker keeps its own time, so the drain goes on even if the lady dies meanwhile.
            // At 0.25 per second, a zombie in range for all 3 seconds is dealt about 75 percent of
            // its full health.
            RingSearch::ForEachEntry(position.Value, StagnationRings, [&](const QuadrantData& entry) {
                // A zombie that is already stunned keeps the stun it has, so this one is not
                // renewed in each frame. One that walks in late still gets the full 3 seconds.
                if (TakeShareOfHealth(world, entry, marker, StagnationSharePerSecond * deltaTime) &&
                    !world.Has<Dizziness>(entry.Entity))
                    world.Commands().Add(entry.Entity, Dizziness{.Time = StagnationSeconds, .Creator = marker});
            });
        });
}

} // namespace

// Undoes the lock and the team that `MoveBarriers` gives a node. Both changes are queued, so it
// can be called from within a query.
void SilentLadyUnitSystem::UnlockNode(World& world, Entity node)
{
    world.Commands().Add(node, SetTeamId{Constant::HumanTeamId});
    world.Commands().Remove<LockHp>(node);
}

void SilentLadyUnitSystem::GradeStatue(World& world)
{
    CommandBuffer& commands = world.Commands();
    const auto enterCrisis = [&](Entity lady, LadyProtectedStatue& statue) {
        statue.StatueDurableGrade = StatueDurableGrade::CrisisState;
        // The exchange reads the flag and clears it in one go, so the stagnation starts once for
        // each time the flag has been set, however long the crisis lasts.
        if (std::exchange(statue.IsFirstDurableTwentyFive, false)) {
            m_HudEvents.Push({SilentLadySkill::EnergyStagnation});
            commands.Add<UseEnergyStagnationSkill>(lady);
            // It centres on the world's origin, where her map puts her.
            commands.Spawn(EnergyStagnationCheckDamage{}, PositionData{});
        }
        // With both flags set, a drop from 30 to 12 in one frame starts the stagnation and the
        // burst together. A drop straight to 0 or below starts neither, since that case is taken
        // first.
        if (statue.StatueDurable <= BurstDurability && std::exchange(statue.IsFirstDurableFifteen, false))
            commands.Add<FirstHpDownFifteen>(lady);
    };
    world.Query<LadyProtectedStatue, SilentLady>()
        .All<SilentLadyInitState>()
        .None<Dead, SilentLadyRestoreCoverState>()
        .ForEach([&](Entity entity, LadyProtectedStatue& statue, SilentLady& lady) {
            // The thresholds are tested from the lowest up, because a low value also meets the
            // later conditions. A value above 100 leaves the grade as it was. The cover flag
            // counts at once for `Fight` and `RunSkills`, while the queued tag keeps her out of
            // this query from a later frame on.
            if (statue.StatueDurable <= 0) {
                commands.Add<SilentLadyRestoreCoverState>(entity);
                lady.IsDefenseCoverStage = true;
            } else if (statue.StatueDurable <= CrisisDurability) {
                enterCrisis(entity, statue);
            } else if (statue.StatueDurable <= UnstableDurability) {
                statue.StatueDurableGrade = StatueDurableGrade::InstabilityState;
            } else if (statue.StatueDurable <= FullDurability) {
                statue.StatueDurableGrade = StatueDurableGrade::PerfectState;
            }
        });
}

// She wins durability back at the price of her lesser nodes.
void SilentLadyUnitSystem::RunEnergyStagnation(World& world, float deltaTime)
{
    world.Query<SilentLady, LadyProtectedStatue, const Nodes>().All<UseEnergyStagnationSkill>().None<Dead>().ForEach(
        [&](Entity entity, SilentLady& lady, LadyProtectedStatue& statue, const Nodes& nodes) {
            lady.EnergyStagnationCurrentTime += deltaTime;
            // The gain slows down as the durability nears 55: at 25 it is 10 per second, at 40
            // only 5. Other gains and losses aside, 3 seconds lift 25 to about 44.
            statue.StatueDurable +=
                deltaTime * (DurabilitySoughtInStagnation - statue.StatueDurable) / StagnationSeconds;
            if (lady.EnergyStagnationCurrentTime < StagnationSeconds)
                return;
            // Nodes of grade A are opened to attack and the unbroken ones of grades B and C are
            // broken. Those of grade S are left for `BurstNodes` to unlock.
            for (const LadyExistenceNode& node : nodes) {
                if (node.NodeGrade == NodeGrade::A)
                    UnlockNode(world, node.NodeEntity);
                else if (node.NodeGrade != NodeGrade::S && !node.IsBroken)
                    Shatter(world, node.NodeEntity, entity);
            }
            world.Commands().Remove<UseEnergyStagnationSkill>(entity);
        });
    DrainZombiesInStagnation(world, deltaTime);
}

void SilentLadyUnitSystem::BurstNodes(World& world)
{
    CommandBuffer& commands = world.Commands();
    world.Query<const Nodes>().All<FirstHpDownFifteen, SilentLady>().None<Dead>().ForEach(
        [&](Entity lady, const Nodes& nodes) {
            for (const LadyExistenceNode& node : nodes) {
                if (node.NodeGrade == NodeGrade::A && !node.IsBroken)
                    commands.Add<AGradeBurst>(node.NodeEntity);
                else if (node.NodeGrade == NodeGrade::S)
                    UnlockNode(world, node.NodeEntity);
            }
            commands.Remove<FirstHpDownFifteen>(lady);
        });
    // Nodes tagged above are met here in a later frame, once the command has been carried out. A
    // zombie within reach of two bursting nodes is hit by both.
    world.Query<const PositionData>().All<AGradeBurst, HPData>().None<Dead>().ForEach(
        [&](Entity node, const PositionData& position) {
            RingSearch::ForEachWithin(position.Value, BurstRadius, [&](const QuadrantData& entry) {
                TakeShareOfHealth(world, entry, node, BurstShare);
            });
            Shatter(world, node, node);
            // The tag must go, or the node would burst again in each frame until it counts as
            // dead.
            commands.Remove<AGradeBurst>(node);
        });
}

// A dead node keeps its team, and its wish stays unanswered.
void SilentLadyUnitSystem::ChangeTeams(World& world)
{
    world.Query<TeamId, const SetTeamId>().None<Dead>().ForEach([&](Entity node, TeamId& team, const SetTeamId& wish) {
        team.Value = wish.TeamId;
        // At once, so that a wish made earlier in this frame is not lost with the old one.
        world.Remove<SetTeamId>(node);
    });
}

void SilentLadyUnitSystem::DrainStatue(World& world)
{
    world.Query<LadyProtectedStatue, Buffer<ReduceSilentStatueDurable>>()
        .All<SilentLady, SilentLadyInitState>()
        .None<SilentLadyRestoreCoverState>()
        .ForEach([](LadyProtectedStatue& statue, Buffer<ReduceSilentStatueDurable>& losses) {
            for (const ReduceSilentStatueDurable& loss : losses)
                statue.StatueDurable -= loss.ReduceDurable;
            // Without this, the same losses would be taken off again in each frame. While she has
            // `SilentLadyRestoreCoverState`, the buffer is neither counted nor emptied here.
            losses.clear();
        });
}

} // namespace Gloamrun
