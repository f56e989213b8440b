/*
 * Runs every `AttackAction` through a small state machine, once per unit and frame. `Attacker`
 * gathers one unit's components; `Act` checks the target and then either approaches it or fights
 * it. Hits, path requests and changes of action go out through the command buffer, while timers,
 * status and animation are written in place. When all attackers have acted, `FaceTargets` turns
 * those that are fighting towards their targets, so it sees the status set in the same frame.
 */
#include "battle/combat/AttackSystem.h"

#include "battle/ai/DOTSExtension.h"
#include "battle/ai/Evaluators.h"
#include "battle/combat/BuffStates.h"
#include "battle/combat/Strike.h"
#include "battle/combat/WeaponComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/MoveSystem.h"
#include "battle/movement/PathComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/audio/AudioTags.h"
#include "render/particles/SpriteSheetParticleSystem.h"

#include <utility>

namespace Gloamrun {
namespace {

// Nearer than this, a wall in between does not matter.
constexpr float TouchingDistance = 0.5f;

// One attacker in one frame.
struct Attacker {
    Engine::World& World;
    ParallelQueue<CreateParticleEvent>& Particles;
    float DeltaTime;
    Entity Self;
    UnitData& Unit;
    AttackData& Attack;
    AttackAction& Action;
    PathFollow& Follow;
    const AttackEvaluate& Evaluate;
    Vec3 Position;

    // A target in reach costs one frame before the first blow: status `None` becomes
    // `MoveToTarget`, `Approach` then sets `AttackTarget`, and `Fight` runs from the next frame
    // on.
    void Act()
    {
        Action.IsAttack = false;
        // Counts down while walking too and may go far below zero, which is harmless because
        // `Fight` only asks whether it is above zero.
        Action.AttackAnimTime -= DeltaTime;
        if (!IsTargetValid())
            return EndAction();
        const auto* target = World.Find<WorldTransform>(Action.Target);
        if (!target) {
            Attack.PrimeStrike();
            return EndAction();
        }

        const Vec3 targetPosition = target->Position();
        const float distance = std::sqrt(DistanceSquared(Position, targetPosition));
        Action.FocusTime += DeltaTime;
        Action.RelativePosition = targetPosition - Position;

        if (Action.AttackStatus == AttackStatus::None) {
            StartWalking();
            Attack.SetWantToAttack(Action.Target);
        }
        if (Action.AttackStatus == AttackStatus::AttackTarget)
            Fight(distance);
        else
            Approach(targetPosition, distance);
    }

    bool IsTargetValid() const
    {
        if (!Action.Target || World.Has<Dead>(Action.Target) || World.Has<ZombieStealth>(Action.Target))
            return false;
        // A target or attacker without a team counts as an enemy; only two known teams can rule an
        // attack out.
        const auto* theirs = World.Find<TeamId>(Action.Target);
        const auto* ours = World.Find<TeamId>(Self);
        return !theirs || !ours || GameUtility::IsAgainst(theirs->Value, ours->Value);
    }

    void EndAction() const { DOTSExtension::NextAction<AttackAction, IdleAction>(World.Commands(), Self); }

    // Also the way back from fighting when the target slips out of reach. `CurrentAttackTime` is
    // kept and stands still while walking, so the wait for the next blow resumes where it stopped.
    void StartWalking()
    {
        Follow.StartFollow = true;
        Action.AttackStatus = AttackStatus::MoveToTarget;
        Unit.SwitchAnim(UnitAnimType::Move);
    }

    // Two clocks pace the blows. With an interval of 1 and frames of 0.25, a strike sets
    // `AttackAnimTime` to 1 and `CurrentAttackTime` to 0; four frames later they are 0 and 1, and
    // the next strike falls. If the interval grows meanwhile, the second clock makes the unit wait
    // longer; if it shrinks, the first still holds it to the old one.
    void Fight(float distance)
    {
        Attack.CurrentAttackTime += DeltaTime;
        // Until the swing is over the unit neither follows a target that leaves its reach nor
        // turns to another.
        if (Action.AttackAnimTime > 0)
            return;
        if (distance > Attack.AttackDistance())
            return StartWalking();
        // Hits on a target with `LockHp` are discarded, so this is the one case where a fighting
        // unit changes target. After true, `Action` has been replaced and must not be used for a
        // strike in this frame.
        if (World.Has<LockHp>(Action.Target) && JudgeSwitchToNewTarget())
            return;
        // In a pause the clock stands still but may already be full, so the interval alone would
        // not hold back the blow.
        if (Attack.CurrentAttackTime < Attack.AttackInterval() || DeltaTime == 0)
            return;

        // Set before the choice of weapon, so a gun without bullets uses up its turn as well and
        // is asked again only after a full interval.
        Action.AttackAnimTime = Attack.AttackInterval();
        Action.IsAttack = true;
        Attack.CurrentAttackTime = 0;
        Attack.LastTarget = Action.Target;
        if (const auto* weapons = World.Find<LinkWeaponData>(Self))
            StrikeWith(weapons->WeaponEntity);
        else
            StrikeUnarmed();
    }

    // Deals no damage here: the request is a `UseWeapon` on the weapon entity, not on the unit.
    // Weapons without `GunData` have no bullets to run out of.
    void StrikeWith(Entity weapon)
    {
        const auto* gun = World.Find<GunData>(weapon);
        if (gun && gun->RemainBulletCount < 1)
            return;
        World.Commands().Add<UseWeapon>(weapon);
        Unit.SwitchAnim(UnitAnimType::Attack);
    }

    void StrikeUnarmed()
    {
        CommandBuffer& commands = World.Commands();
        commands.Append(Action.Target, MeleeHit(World, Self, Attack, Position));
        Unit.SwitchAnim(UnitAnimType::Attack);

        const bool punches = Unit.UnitType == UnitType::Human;
        // The particle is a child of the unit, so its position is an offset and not a place in the
        // world.
        Particles.Push(
            {.Id = punches ? SpriteSheetParticleValue::HumenFighting : SpriteSheetParticleValue::ZombieBitting,
             .Position = StrikeParticleOffset,
             .Parent = Self});
        if (punches)
            commands.Spawn(AudioData{}, HumanPunch{});
        else
            commands.Spawn(AudioData{}, ZombieBit{});
    }

    void Approach(Vec3 targetPosition, float distance)
    {
        if (distance <= Attack.AttackDistance() &&
            (distance < TouchingDistance ||
             QuadrantSystem::CanSeeSomeOne(MapSystem::WallGrid, Position, targetPosition))) {
            Follow.StartFollow = false;
            Action.AttackStatus = AttackStatus::AttackTarget;
            return;
        }

        // Must be read before the switch below, which replaces `Action.Target`; `TurnToNewTarget`
        // compares the old cell with the new one.
        const Int2 targetCell = MapSystem::PathFindingGrid.GetXY(targetPosition);
        if (JudgeSwitchToNewTarget())
            TurnToNewTarget(targetCell);
        else if (targetCell == OwnCell())
            Follow.EndWorldPos = targetPosition;
        else
            KeepPathTo(targetCell, targetPosition);
    }

    // Runs after `JudgeSwitchToNewTarget`, which has made sure that the preferred target has a
    // transform; `Get` relies on that. Within the unit's own cell it heads straight for the
    // position. If old and new target stand in different cells, say (4, 7) and (9, 7), the path is
    // asked for once more when `KeepPathTo` next runs.
    void TurnToNewTarget(Int2 oldTargetCell)
    {
        const Vec3 position = World.Get<WorldTransform>(Action.Target).Position();
        const Int2 cell = MapSystem::PathFindingGrid.GetXY(position);
        if (cell == OwnCell())
            Follow.EndWorldPos = position;
        else if (cell != oldTargetCell)
            Action.ForceUpdatePathFinding = true;
    }

    void KeepPathTo(Int2 targetCell, Vec3 targetPosition)
    {
        // A moving target does not cause a new path at every step. If the path leads to (4, 7) and
        // the target is now in (6, 7), nothing happens until the unit is near the end of its path.
        const bool targetHasMoved = Action.UpdatePos && Follow.IsNearEnd() && targetCell != Action.Pos;
        // Has to precede `AskForPath`, which takes the end cell from `Action.Pos`.
        if (targetHasMoved)
            Action.Pos = targetCell;
        // The exchange stands first so that it is evaluated every time; behind another true
        // condition the flag would stay set and cause a second request.
        if (std::exchange(Action.ForceUpdatePathFinding, false) || targetHasMoved || !Follow.HasPath())
            AskForPath(targetPosition);
    }

    // Starts the action over when evaluation has come to prefer another target.
    bool JudgeSwitchToNewTarget()
    {
        if (Evaluate.Target == Action.Target)
            return false;
        const auto* target = World.Find<WorldTransform>(Evaluate.Target);
        if (!target)
            return false;
        // Replaces the whole action, status and timers included. The path is requested afterwards
        // because it reads the new `Action.Pos`.
        Action = Evaluate.GetAction();
        AskForPath(target->Position());
        return true;
    }

    void AskForPath(Vec3 targetPosition) const
    {
        World.Commands().Add(
            Self, PathFindingParams{.StartPos = OwnCell(), .EndPos = Action.Pos, .EndWorldPos = targetPosition});
    }

    Int2 OwnCell() const
    {
        const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
        return grid.ValidateGridPosition(grid.GetXY(Position));
    }
};

// Leaves out only the dead, so a stunned unit whose status is still `AttackTarget` keeps turning.
// At equal x it looks right.
void FaceTargets(World& world)
{
    world.Query<ScaleData, const AttackAction, const WorldTransform>().None<Dead>().ForEachParallelLookingAhead(
        [&world](const auto&, const AttackAction& action, const auto&) {
            if (action.AttackStatus == AttackStatus::AttackTarget)
                world.Prefetch<WorldTransform>(action.Target);
        },
        [&world](ScaleData& scale, const AttackAction& action, const WorldTransform& transform) {
            if (action.AttackStatus != AttackStatus::AttackTarget)
                return;
            if (const auto* target = world.Find<WorldTransform>(action.Target)) {
                const bool isLeft = target->Position().x < transform.Position().x;
                scale.Value = isLeft ? MoveSystem::LookAtLeftScale : MoveSystem::LookAtRightScale;
            }
        });
}

} // namespace

void AttackSystem::Update(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    auto& particles = world.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue();
    world.Query<UnitData, AttackData, AttackAction, PathFollow, const AttackEvaluate, const PositionData>()
        .None<Dead, Dizziness, ElectricShock>()
        .ForEachParallelLookingAhead(
            [&world](const auto&, const auto&, const AttackAction& action, const auto&...) {
                world.Prefetch<WorldTransform>(action.Target);
            },
            [&](Entity entity, UnitData& unit, AttackData& attack, AttackAction& action, PathFollow& follow,
                const AttackEvaluate& evaluate, const PositionData& position) {
                Attacker{world, particles, deltaTime, entity, unit, attack, action, follow, evaluate, position.Value}
                    .Act();
            });
    FaceTargets(world);
}

} // namespace Gloamrun
