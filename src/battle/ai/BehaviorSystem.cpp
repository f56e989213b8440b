/*
 * Leads units through scripted chains: `BehaviorEvaluate` names the element a unit heads for, and
 * `BehaviorAction` holds its progress there. An update first notes the paths that were found, then
 * moves units by path or by force, animates them, and finally performs the elements they have
 * reached. Performing an element can select its neighbour and reset the progress, so the next
 * update starts the new walk from scratch. Chat lines leave the parallel query as events, whose
 * action creates the text.
 */
#include "battle/ai/BehaviorSystem.h"

#include "battle/ai/Evaluators.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitComponents.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/Paths.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "render/overlays/ChatTextItem.h"

namespace Gloamrun {
namespace {

bool IsAtElement(const BehaviorEvaluate& chain, const PositionData& position)
{
    // The distance is squared, so the constant acts as a squared length: a value of 4 would mean a
    // radius of 2.
    return DistanceSquared(position.Value, chain.BehaviorPos) <= Constant::ClosetDistance;
}

bool WalksByPath(const BehaviorEvaluate& chain)
{
    // False without an element, as is WalksByForce, so such a unit is moved by neither walk.
    return chain.BehaviorElementEntity && chain.CurrentBehaviorType != BehaviorType::ForceTranslation;
}

bool WalksByForce(const BehaviorEvaluate& chain)
{
    return chain.BehaviorElementEntity && chain.CurrentBehaviorType == BehaviorType::ForceTranslation;
}

void NoteFoundPaths(World& world)
{
    world.Query<BehaviorAction>().All<PathFindingSuccess>().None<Dead>().ForEachParallel(
        [&world](Entity unit, BehaviorAction& action) {
            action.HasDoPathFinding = true;
            // Removing the component makes it a one-time signal. It has to be noted before
            // WalkByPath runs, which would otherwise request the same path again.
            world.Commands().Remove<PathFindingSuccess>(unit);
        });
}

void WalkByPath(World& world)
{
    world.Query<BehaviorAction, PathFollow, const PositionData, const BehaviorEvaluate>().None<Dead>().ForEachParallel(
        [&world](Entity unit, BehaviorAction& action, PathFollow& follow, const PositionData& position,
                 const BehaviorEvaluate& chain) {
            if (!WalksByPath(chain))
                return;
            // Requests a path until one is found, and stops at the element. If the path being
            // followed ends somewhere else, say at (3, 1) for an element at (7, 1), the flag is
            // cleared and the next update requests a new one.
            if (!action.HasDoPathFinding)
                world.Commands().Add(unit, PathBetween(position.Value, {chain.BehaviorPos, 0}));
            else if (IsAtElement(chain, position))
                follow.StartFollow = false;
            else if (!GameUtility::HasArrived(follow.EndWorldPos, chain.BehaviorPos))
                action.HasDoPathFinding = false;
        });
}

// Straight at the element, through walls and crowds.
void WalkByForce(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<BehaviorAction, PositionData, ScaleData, const SpeedData, const BehaviorEvaluate>()
        .All<PathFollow>()
        .None<Dead>()
        .ForEachParallel([&](Entity unit, BehaviorAction& action, PositionData& position, ScaleData& scale,
                             const SpeedData& speed, const BehaviorEvaluate& chain) {
            if (!WalksByForce(chain))
                return;
            // No path is sought here; the flag only records that the forced walk has begun, so
            // `ForceMove` is added once per walk.
            if (!action.HasDoPathFinding)
                world.Commands().Add<ForceMove>(unit);
            action.HasDoPathFinding = true;
            if (IsAtElement(chain, position))
                return;

            const Vec2 direction = GameUtility::DirectionOf(chain.BehaviorPos - Vec2(position.Value));
            position.Value += Vec3(direction * speed.Value() * deltaTime, 0);
            const bool movesRight = position.Value.x >= speed.LastTranslation.x;
            // The sign of the x scale sets the facing, negative for a move to the right. Taking
            // the absolute value first keeps repeated updates from flipping it: both 1.5 and -1.5
            // become -1.5.
            scale.Value.x = movesRight ? -std::abs(scale.Value.x) : std::abs(scale.Value.x);
        });
}

void AnimateWalkers(World& world)
{
    world.Query<UnitData, const BehaviorAction, const PositionData, const BehaviorEvaluate>()
        .None<Dead>()
        .ForEachParallel([](UnitData& unit, const BehaviorAction& action, const PositionData& position,
                            const BehaviorEvaluate& chain) {
            // Forced walkers get both animations here, while walkers by path get just the idling
            // on arrival.
            if (WalksByForce(chain))
                unit.SwitchAnim(IsAtElement(chain, position) ? UnitAnimType::Idle : UnitAnimType::Move);
            else if (WalksByPath(chain) && action.HasDoPathFinding && IsAtElement(chain, position))
                unit.SwitchAnim(UnitAnimType::Idle);
        });
}

// At the end of the chain a patrol turns round, and any other unit stays.
template <class Element>
void MoveOn(const World& world, const Element& element, BehaviorEvaluate& chain, BehaviorAction& action)
{
    const Entity next = chain.IsReverse ? element.LastBehavior : element.NextBehavior;
    // A null neighbour at the end of the chain has no type and leads to the other branch. In a
    // chain A, B, C a patrol at C only flips its direction now, and the next call takes it to B.
    if (const BehaviorTypeData* type = world.Find<BehaviorTypeData>(next)) {
        chain.BehaviorElementEntity = next;
        chain.BehaviorPos = chain.IsReverse ? element.LastPoint : element.NextPoint;
        chain.CurrentBehaviorType = type->Value;
        chain.HasSpoken = false;
        // Clears the elapsed time and the path flag, so the new element gets its own path and its
        // full stay.
        action = {};
    } else if (chain.IsPatrol) {
        chain.IsReverse = !chain.IsReverse;
    }
}

} // namespace

void BehaviorSystem::CreateChatText::Action() const
{
    // Captures a copy of the event, since the item may arrive after the event itself is gone.
    const auto show = [line = *this](SceneObject* item) {
        if (item)
            item->Require<ChatTextItem>().Init(line.Creator, line.Content);
    };
    InstantiateAsync("Item/ChatItem", nullptr, {Forever, show});
}

BehaviorSystem::BehaviorSystem(World& world) : OnCreateChatTextEvents(world)
{
    UpdateWhen<BehaviorAction>();
}

void BehaviorSystem::Update(World& world)
{
    NoteFoundPaths(world);
    WalkByPath(world);
    WalkByForce(world);
    AnimateWalkers(world);
    PerformElements(world);
}

void BehaviorSystem::PerformElements(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    const auto perform = [&](Entity unit, BehaviorEvaluate& chain, BehaviorAction& action,
                             const PositionData& position) {
        const Entity element = chain.BehaviorElementEntity;
        if (!element || !IsAtElement(chain, position)) {
            // Forgotten away from the element, so a patrol speaks its line again when it comes
            // back.
            chain.HasSpoken = false;
            return;
        }
        switch (chain.CurrentBehaviorType) {
        case BehaviorType::Idle:
            action.ElapsedTime += deltaTime;
            // The stay must be exceeded: with a time of 2 and steps of 0.5, the unit moves on at
            // 2.5.
            if (const auto* idle = world.Find<IdleBehaviorData>(element); idle && action.ElapsedTime > idle->Time)
                MoveOn(world, *idle, chain, action);
            break;
        case BehaviorType::Chat:
            if (const auto* chat = world.Find<ChatBehaviorData>(element)) {
                // A unit that stays at the end of its chain gets here in each update, and the flag
                // keeps it from repeating the line.
                if (!chain.HasSpoken)
                    OnCreateChatTextEvents.Push({unit, chat->Content});
                // Set before MoveOn, which clears it for the next element; in reverse order, a
                // chat element already within reach would stay silent.
                chain.HasSpoken = true;
                MoveOn(world, *chat, chain, action);
            }
            break;
        case BehaviorType::ForceTranslation:
            if (const auto* walk = world.Find<ForceTranslationBehaviorData>(element)) {
                // At the end of a chain that is no patrol the path flag stays set, so WalkByForce
                // does not add the component back.
                world.Commands().Remove<ForceMove>(unit);
                MoveOn(world, *walk, chain, action);
            }
            break;
        case BehaviorType::Exit:
            // Without this component the unit drops out of the walking, animating and performing
            // queries, which ends the chain for it.
            world.Commands().Remove<BehaviorEvaluate>(unit);
            break;
        }
    };
    world.Query<BehaviorEvaluate, BehaviorAction, const PositionData>().None<Dead>().ForEachParallel(perform);
}

} // namespace Gloamrun
