/*
 * Chooses the best-scored action for each living unit and swaps action components to match.
 * `FindBestAction` writes the wish to `ActionHub::ActionType`, while `CurrentActionType` names
 * what is running; the two can differ until the running action has had its five frames.
 * `SwitchAction` then brings them together, recording the component changes as commands. A last
 * step keeps `ObeyActionState` in line with `ObeyAction`.
 */
#include "battle/ai/PlanActionSystem.h"

#include "battle/ai/Evaluators.h"
#include "battle/core/DeathComponents.h"
#include "engine/entities/World.h"
#include "render/overlays/BubbleSystem.h"

#include <limits>

namespace Gloamrun {
namespace {

constexpr float LeastFramesPerAction = 5;
constexpr float BubbleSeconds = 3;
// An idle spell starts partly spent, so that a crowd does not stir all at once.
constexpr int LeastIdleHeadStart = 1;
// With spells of 15 seconds, the first change of behaviour comes after some 2 to 14 seconds.
constexpr int MostIdleHeadStart = 13;

// An evaluator that the unit lacks is null and does not compete.
template <class Evaluator>
void Compare(const Evaluator* evaluate, ActionHub& hub)
{
    if (evaluate && evaluate->Score > hub.MaxScore) {
        hub.MaxScore = evaluate->Score;
        hub.ActionType = Evaluator::GetActionType();
    }
}

// Of equal scores, the one named first wins.
template <class... Evaluators>
void FindBestAction(const World& world, Entity unit, ActionHub& hub)
{
    // Starting below any score lets an evaluator with a score of 0 win. `None` remains when the
    // unit has no evaluator.
    hub.MaxScore = std::numeric_limits<float>::lowest();
    hub.ActionType = ActionType::None;
    (Compare(world.Find<Evaluators>(unit), hub), ...);
}

void ShowBubble(World& world, Entity unit, Emoji emoji)
{
    world.System<BubbleSystem>().GetCreateBubbleNativeQueue().Push({unit, emoji, BubbleSeconds});
}

// The best action's evaluator is sure to be there: it has only just won.
void SwitchAction(World& world, QueryRow unit, ActionHub& hub, JobRandom random)
{
    hub.ActionFrameCount = 0;
    hub.CurrentActionType = hub.ActionType;
    // Removal is recorded before the add. After `NextAction` the component named here can be of
    // the very type that is about to start, and a later removal would take the new one away.
    if (hub.CurrentActionComponentType)
        world.Commands().Remove(unit, hub.CurrentActionComponentType);

    // Adds the component and notes its type together, so that the next switch knows what to
    // remove.
    const auto start = [&]<class Action>(const Action& action) {
        world.Commands().Add(unit, action);
        hub.CurrentActionComponentType = ComponentType::Of<Action>();
    };
    switch (hub.ActionType) {
    case ActionType::None:
        break;
    case ActionType::Idle:
        // The upper bound is exclusive, hence the + 1.
        start(IdleAction{.BehaviorTime = static_cast<float>(random.NextInt(LeastIdleHeadStart, MostIdleHeadStart + 1)),
                         .IsJustStand = world.Get<IdleEvaluate>(unit).IsJustStand});
        break;
    case ActionType::Attack:
        // The target is copied at this moment. While the unit goes on attacking there is no
        // switch, so later aims of the evaluator do not reach the action from here.
        start(world.Get<AttackEvaluate>(unit).GetAction());
        break;
    case ActionType::Escape:
        start(EscapeAction{});
        ShowBubble(world, unit, BubbleSystem::GetEmoji(BubbleSystem::AfraidEmojis, unit.Index));
        break;
    case ActionType::Alert:
        start(AlertAction{});
        ShowBubble(world, unit, Emoji::confused2);
        break;
    case ActionType::Behavior:
        start(BehaviorAction{});
        break;
    case ActionType::Obey:
        start(ObeyAction{});
        break;
    case ActionType::Protect:
        start(world.Get<ProtectEvaluate>(unit).GetAction());
        break;
    case ActionType::CustomLogic:
        start(CustomLogicAction{});
        break;
    }
}

} // namespace

void PlanActionSystem::Update(World& world)
{
    world.Query<ActionHub>().None<Dead>().ForEachParallel([&](QueryRow unit, ActionHub& hub) {
        FindBestAction<IdleEvaluate, AlertEvaluate, AttackEvaluate, EscapeEvaluate, BehaviorEvaluate, ObeyEvaluate,
                       ProtectEvaluate, CustomLogicEvaluate>(world, unit, hub);
        // The increment stands first so that frames count even when the wish is unchanged. A unit
        // long content with its action can therefore switch at once.
        if (++hub.ActionFrameCount >= LeastFramesPerAction && hub.ActionType != hub.CurrentActionType)
            SwitchAction(world, unit, hub, RandomFor(unit.Index));
    });

    CommandBuffer& commands = world.Commands();
    // Both queries pick just the units that are out of step. They also catch an `ObeyAction` added
    // or removed elsewhere, and include the dead.
    world.Query<>().All<ObeyAction>().None<ObeyActionState>().ForEach(
        [&commands](Entity unit) { commands.Add<ObeyActionState>(unit); });
    world.Query<>().All<ObeyActionState>().None<ObeyAction>().ForEach(
        [&commands](Entity unit) { commands.Remove<ObeyActionState>(unit); });
}

} // namespace Gloamrun
