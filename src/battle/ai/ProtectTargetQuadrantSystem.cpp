/*
 * Builds the map from which guards choose their targets. The guards that have signed in are
 * counted against the goal's maximum, targets with places left go into the map by quadrant, and
 * the lists are then emptied for the next round of sign-ins.
 */
#include "battle/ai/ProtectTargetQuadrantSystem.h"

#include "battle/core/AreaComponents.h"
#include "battle/core/QuadrantSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "levels/goals/GoalComponents.h"

namespace Gloamrun {

// Guards sign in with their target anew in every frame.
void ProtectTargetQuadrantSystem::Update(World& world)
{
    world.Query<const Buffer<ResultEntityBuffer>, const ProtectGoalData, const PositionData, const TeamId>().ForEach(
        [this](Entity target, const Buffer<ResultEntityBuffer>& guards, const ProtectGoalData& goal,
               const PositionData& position, const TeamId& team) {
            // With a maximum of 3 and two guards signed in, one place is free. A full target stays
            // out of the map.
            const int freePlaces = goal.MaxProtectCount - static_cast<int>(guards.size());
            if (freePlaces <= 0)
                return;
            NeedProtectEntityHashMap.Add(
                QuadrantSystem::GetQuadrantPosHashMapKey(position.Value),
                {target, position.Value, team.Value, goal.ProtectWeight, goal.ProtectDistance, freePlaces});
        });
    NeedProtectEntityHashMap.Build();

    // Has to follow the count: emptied earlier, the lists would make every target look unguarded.
    world.Query<Buffer<ResultEntityBuffer>>().All<ProtectGoalData>().ForEach(
        [](Buffer<ResultEntityBuffer>& guards) { guards.clear(); });
}

} // namespace Gloamrun
