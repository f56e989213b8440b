/*
 * Switches moles between dashes, pauses and ambushes by adding and removing tags.
 * MoleInitMoveState orders a dash, StartDashes turns it into MoleMoveState, MeasureDashes ends it
 * after the drawn distance, and TimePauses orders the next one. StartAmbushes can break off a dash
 * and adds MoleSpecialAtkState, under which DealSpecialHits spends the charges that Recharge later
 * refills. CurrentSpecialAtkNumberOfTimes links the last three: an ambush needs it full, and a
 * recharge needs it empty.
 */
#include "units/specials/MoleSystem.h"

#include "battle/ai/Actions.h"
#include "units/frame/Geometry.h"
#include "units/frame/Targeting.h"
#include "units/specials/MoleData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr float JumpScatter = 0.3f;

// A null action counts as not fighting, so callers can pass the result of Find as it is.
bool IsFighting(const AttackAction* action)
{
    return action && action->AttackStatus == AttackStatus::AttackTarget;
}

void Draw(MoleRange& range, JobRandom& random)
{
    range.RandomValue = random.NextFloat(range.MinValue, range.MaxValue);
}

void EndDash(World& world, Entity mole, SpeedData& speed)
{
    speed.BasicValue.Reset();
    world.Commands().Remove<MoleMoveState>(mole);
}

// Never inside the wall that the target stands against.
Vec3 SpotNextTo(Vec3 target, JobRandom random)
{
    const auto scatter = [&random] { return random.NextFloat(-JumpScatter, JumpScatter); };
    const Vec3 spot = target + Vec3{scatter(), scatter(), scatter()};
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    // Each axis has been shifted by up to 0.3 either way. If that lands in a cell that can't be
    // walked on, the spot is moved into the target's own cell.
    return grid.GetGridObjectAt(spot).IsWalkable ? spot : grid.MakePosInCell(grid.GetXY(target), spot);
}

void TimePauses(World& world, float deltaTime)
{
    world.Query<MoleData>()
        .Any<IdleAction, AttackAction>()
        .None<Dead, MoleInitMoveState, MoleMoveState>()
        .ForEachParallel([&](Entity unit, MoleData& mole) {
            // The order matters: Elapses moves the clock, so asking about the fight first halts
            // the pause while the mole attacks.
            if (!IsFighting(world.Find<AttackAction>(unit)) &&
                Elapses(mole.CurrentTime, mole.MoveIntervalRange.RandomValue, deltaTime))
                world.Commands().Add<MoleInitMoveState>(unit);
        });
}

void MeasureDashes(World& world)
{
    world.Query<MoleMoveState, SpeedData, const PositionData>().None<Dead>().ForEachParallel(
        [&](Entity mole, MoleMoveState& dash, SpeedData& speed, const PositionData& position) {
            // The way covered is summed up frame by frame, so turns count in full. With 3 to
            // cover, 2 forward and 1 back end the dash, though the mole is 1 from its start.
            dash.CurrentAccumulateMove += glm::distance(dash.OldPos, position.Value);
            dash.OldPos = position.Value;
            if (dash.CurrentAccumulateMove >= dash.EscapeMaxValue)
                EndDash(world, mole, speed);
        });
}

void DealSpecialHits(World& world)
{
    world.Query<MoleData, AttackData, const AttackAction>().All<MoleSpecialAtkState>().None<Dead>().ForEachParallel(
        [&](Entity unit, MoleData& mole, AttackData& attack, const AttackAction& action) {
            attack.CurrentAttackTime = 0;
            // With 3 charges, three frames hit and the fourth takes the state away.
            if (mole.CurrentSpecialAtkNumberOfTimes <= 0)
                return world.Commands().Remove<MoleSpecialAtkState>(unit);
            // The charge is spent even if the target has no position any more and nothing is hit.
            --mole.CurrentSpecialAtkNumberOfTimes;
            if (const std::optional<Vec3> target = PositionOf(world, action.Target)) {
                world.Commands().Append(
                    action.Target,
                    DamageEvent{.Attacker = unit, .AttackerPos = *target, .Damage = static_cast<float>(attack.Atk())});
                Slow(world, action.Target, unit, mole.SlowDownProportion, mole.SlowDownContinueTime);
            }
        });
}

void Recharge(World& world, float deltaTime)
{
    world.Query<MoleData, const AttackAction>().All<MoleInitState>().None<Dead>().ForEachParallel(
        [deltaTime](MoleData& mole, const AttackAction& action) {
            // The factor scales the time: at 2, a cooldown of 10 seconds is over after 5 seconds
            // of fighting. The charges then come back all at once.
            const float step = deltaTime * (IsFighting(&action) ? mole.ColdDownRestoreSpeedAddProportion : 1);
            if (mole.CurrentSpecialAtkNumberOfTimes <= 0 &&
                Elapses(mole.CurrentWaitTime, mole.SpecialAtkColdDown, step))
                mole.CurrentSpecialAtkNumberOfTimes = mole.SpecialAtkNumberOfTimes;
        });
}

} // namespace

MoleSystem::MoleSystem()
{
    UpdateWhen<MoleData>().None<Dead>();
}

void MoleSystem::Act(World& world, float deltaTime)
{
    OnFirstSight<MoleInitState>(world, world.Query<>().All<MoleData>().None<Dead>(),
                                [&world](Entity mole) { world.Commands().Add<MoleInitMoveState>(mole); });
    TimePauses(world, deltaTime);
    StartDashes(world);
    MeasureDashes(world);
    StartAmbushes(world);
    DealSpecialHits(world);
    Recharge(world, deltaTime);
}

void MoleSystem::StartDashes(World& world)
{
    world.Query<MoleData, SpeedData, const PositionData>().All<MoleInitMoveState>().None<Dead>().ForEachParallel(
        [&](QueryRow unit, MoleData& mole, SpeedData& speed, const PositionData& position) {
            JobRandom random = RandomFor(unit.Index);
            Draw(mole.MoveRange, random);
            Draw(mole.MoveNeedTimeRange, random);
            // The pause that follows this dash is drawn now, and TimePauses reads it later.
            Draw(mole.MoveIntervalRange, random);
            // A length of 6 over 2 seconds gives a speed of 3. The original value is left alone,
            // and EndDash undoes the change with Reset.
            speed.BasicValue.CurrentValue = mole.MoveRange.RandomValue / mole.MoveNeedTimeRange.RandomValue;
            world.Commands().Add(unit,
                                 MoleMoveState{.EscapeMaxValue = mole.MoveRange.RandomValue, .OldPos = position.Value});
            world.Commands().Remove<MoleInitMoveState>(unit);
        });
}

// Not in parallel, because a mole jumps to a target that may itself be a jumping mole.
void MoleSystem::StartAmbushes(World& world)
{
    world.Query<const MoleData, AttackAction, SpeedData, PositionData>().None<Dead, MoleSpecialAtkState>().ForEach(
        [&](QueryRow unit, const MoleData& mole, AttackAction& action, SpeedData& speed, PositionData& position) {
            const auto ambush = [&](std::optional<Vec3> target) {
                world.Commands().Add<MoleSpecialAtkState>(unit);
                if (target)
                    position.Value = SpotNextTo(*target, RandomFor(unit.Index));
            };
            const bool hasRunIntoEnemy = world.Has<MoleMoveState>(unit) && IsFighting(&action);
            // Running into an enemy ends the dash even when the charges aren't full and no ambush
            // follows.
            if (hasRunIntoEnemy)
                EndDash(world, unit, speed);
            if (mole.CurrentSpecialAtkNumberOfTimes != mole.SpecialAtkNumberOfTimes)
                return;

            if (hasRunIntoEnemy)
                ambush(PositionOf(world, action.Target));
            if (const QuadrantData* prey = FindPrey(unit, position.Value, mole.CheckRadius)) {
                // DealSpecialHits aims at the target of the action, so the prey has to be put
                // there for the ambush.
                action.SwitchTarget(prey->Entity);
                action.AttackStatus = AttackStatus::AttackTarget;
                EndDash(world, unit, speed);
                ambush(prey->Pos);
            }
        });
}

} // namespace Gloamrun
