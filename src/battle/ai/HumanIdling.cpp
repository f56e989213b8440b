/*
 * Runs a human's idle time as a series of spells of standing, chatting or walking. `BehaviorTime`
 * measures the current spell and triggers the draw of the next, while `IsExecute` makes sure that
 * a chat or walk is started once and not in every frame. A walk is either a path request to a cell
 * of the building or a short move within the human's own cell.
 */
#include "battle/ai/HumanIdling.h"

#include "battle/core/GameUtility.h"
#include "battle/core/MapComponents.h"
#include "battle/movement/Paths.h"
#include "config/ReadOnlyVariableData.h"
#include "framework/core/Log.h"
#include "render/overlays/BubbleSystem.h"

namespace Gloamrun {
namespace {

constexpr float SecondsPerBehavior = 15;
// The number of cases in `Update`. A new kind of behaviour needs both.
constexpr int BehaviorCount = 3;
constexpr float ShortestChat = 3;
constexpr float LongestChat = 6;

} // namespace

void HumanIdling::Update(float deltaTime)
{
    Idle.BehaviorTime += deltaTime;
    // Drawing comes before the switch, so a new spell begins in the same frame.
    if (Idle.BehaviorTime > SecondsPerBehavior)
        PickBehavior();

    switch (Idle.BehaviorType) {
    case IdleBehaviorType::Stand:
        Follow.StartFollow = false;
        Unit.SwitchAnim(UnitAnimType::Idle);
        break;
    case IdleBehaviorType::Talk:
        if (!Idle.IsExecute)
            Talk();
        Unit.SwitchAnim(UnitAnimType::Idle);
        break;
    case IdleBehaviorType::Walk:
        if (!Idle.IsExecute) {
            StartWalk();
        } else if (GameUtility::HasArrived(Position, Follow.EndWorldPos)) {
            // Pushes the time past the limit, so that the next update draws a new behaviour
            // instead of waiting out the 15 seconds.
            Idle.BehaviorTime = SecondsPerBehavior + 1;
            Follow.StartFollow = false;
        }
        break;
    }
    Idle.IsExecute = true;
}

void HumanIdling::PickBehavior()
{
    // The draw may repeat the last behaviour. Clearing `IsExecute` below makes even a repeated one
    // start afresh.
    Idle.BehaviorType = Idle.IsJustStand ? IdleBehaviorType::Stand : IdleBehaviorType{Random.NextInt(BehaviorCount)};
    Idle.BehaviorTime = 0;
    Idle.IsExecute = false;
    Follow.StartFollow = false;
}

void HumanIdling::Talk()
{
    const std::vector<Emoji>& emojis = ReadOnlyVariableData::IdleEmojis;
    // Without emojis the human just stands for the spell, as `Update` marks the chat as started
    // all the same.
    if (emojis.empty())
        return;
    const Emoji emoji = emojis[Random.NextInt(static_cast<int>(emojis.size()))];
    const float seconds = Random.NextFloat(ShortestChat, LongestChat);
    World.System<BubbleSystem>().GetCreateBubbleNativeQueue().Push({Human, emoji, seconds});
}

void HumanIdling::StartWalk()
{
    const auto* cells = World.Find<Buffer<WalkableCell>>(Building);
    // A human without a building, or whose building lists no walkable cells, still gets to move a
    // little.
    if (!cells || cells->empty()) {
        ShuffleWithinCell();
        return;
    }
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    const Int2 cell = (*cells)[Random.NextInt(static_cast<int>(cells->size()))].Pos;
    World.Commands().Add(Human, PathFindingParams{grid.GetXY(Position), cell, grid.GetWorldPosition(cell)});
}

void HumanIdling::ShuffleWithinCell()
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    const Vec2 spot = RandomPointInCell(grid.GetXY(Position), Random);
    // The random spot can be unfit for walking. The follow data is then left untouched.
    if (!grid.IsValidate(spot)) {
        Log::Error("不合格的点位");
        return;
    }
    Follow.EndWorldPos = {spot, 0};
    Follow.StartFollow = true;
}

} // namespace Gloamrun
