/*
 * Two systems feed the goal checks from the entity world. One first moves the bounds of each goal
 * area to its entity's position, then applies the rule component the entity carries, finding units
 * through the quadrant map. The other watches marked targets by their health and pushes an event
 * for each one that is done. That event calls SetDirty, so the goal component checks the goal in
 * the next frame.
 */
#include "levels/goals/GoalSystems.h"

#include "battle/core/QuadrantSystem.h"
#include "battle/core/TargetComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "game/Game.h"
#include "levels/goals/GoalComponent.h"
#include "levels/goals/GoalComponents.h"

namespace Gloamrun {

namespace {

template <class Visit>
void ForEachInside(const GoalArea& area, Visit visit)
{
    // Looks up the cells at whole coordinates from floor to floor: XMin 1.5 and XMax 3.2 give x =
    // 1, 2 and 3. The outer cells can reach beyond the area, so each entry is tested again by the
    // position stored in the map.
    for (int x = FloorToInt(area.XMin); x <= FloorToInt(area.XMax); ++x) {
        for (int y = FloorToInt(area.YMin); y <= FloorToInt(area.YMax); ++y) {
            const int cell = QuadrantSystem::GetStandardPosHashMapKey(Vec2(x, y));
            for (const QuadrantData& entry : QuadrantSystem::EntityNativeMultiHashMap.At(cell)) {
                if (area.Contains(entry.Pos))
                    visit(entry);
            }
        }
    }
}

template <class Rule>
bool IsOfKind(const QuadrantData& entry, const Rule& rule)
{
    return entry.UnitType == rule.UnitType && entry.TeamId == rule.TeamId;
}

} // namespace

GoalAreaSystem::GoalAreaSystem()
{
    UpdateWhen<GoalArea>();
}

// A level has a handful of areas at most, so these loops stay on one thread.
void GoalAreaSystem::Update(World& world)
{
    CommandBuffer& commands = world.Commands();
    // Has to run first, since the three rules below search within these bounds.
    world.Query<GoalArea, const PositionData>().ForEach([](GoalArea& area, const PositionData& position) {
        const Box bounds = Box::FromCenter(position.Value, area.Size);
        area.XMin = bounds.Min.x;
        area.XMax = bounds.Max.x;
        area.YMin = bounds.Min.y;
        area.YMax = bounds.Max.y;
    });
    world.Query<GoalArea, const EscapeGoalArea>().ForEach([&](GoalArea& area, const EscapeGoalArea& rule) {
        ForEachInside(area, [&](const QuadrantData& entry) {
            if (IsOfKind(entry, rule)) {
                ++area.CurrentCount;
                commands.Destroy(entry.Entity);
            }
        });
    });
    world.Query<GoalArea, const TargetEscapeGoalArea>().ForEach([&](GoalArea& area, const TargetEscapeGoalArea& rule) {
        ForEachInside(area, [&](const QuadrantData& entry) {
            if (entry.Entity != rule.Target)
                return;
            ++area.CurrentCount;
            if (rule.NeedDestroy)
                commands.Destroy(entry.Entity);
        });
    });
    world.Query<GoalArea, const HasUnitGoalArea>().ForEach([](GoalArea& area, const HasUnitGoalArea& rule) {
        // Counts afresh on each update, unlike the two rules above, whose counts keep growing.
        area.CurrentCount = 0;
        ForEachInside(area, [&](const QuadrantData& entry) { area.CurrentCount += IsOfKind(entry, rule); });
    });
}

EntityGoalSystem::EntityGoalSystem(World& world) : m_Events(world)
{
    UpdateWhen<GoalTarget>();
}

void EntityGoalSystem::CompleteGoalEvent::Action() const
{
    Game::Goal->SetDirty(GoalId);
}

template <class Marker>
void EntityGoalSystem::ReportTargets(World& world, bool (*isDone)(const Value& health))
{
    world.Query<const GoalTarget, const HPData>().All<Marker>().ForEach(
        [&](Entity entity, const GoalTarget& target, const HPData& health) {
            if (!isDone(health.Hp))
                return;
            // Without these components the target no longer matches the query, so it reports once.
            // A dead unit whose health stays at 0 would otherwise set its goal dirty on each
            // update.
            world.Commands().Remove<Marker>(entity);
            world.Commands().Remove<GoalTarget>(entity);
            m_Events.Push({target.GoalId});
        });
}

void EntityGoalSystem::Update(World& world)
{
    ReportTargets<KillGoalData>(world, [](const Value& health) { return health.CurrentValue <= 0; });
    ReportTargets<CollectGoalData>(world,
                                   [](const Value& health) { return health.CurrentValue != health.OriginalValue; });
}

} // namespace Gloamrun
