#pragma once

#include "battle/core/CellMap.h"
#include "battle/core/QuadrantData.h"

#include <limits>

namespace Engine {
class World;
}

namespace Gloamrun {

// The best target that a search has met so far.
struct FindTargetDataStruct {
    Entity CloserEntity;
    // To the target's bounds in a weighted search; the squared distance to its position in the others.
    float ClosetDistance = std::numeric_limits<float>::max();
    Vec3 CloserEntityPos{};
    bool CloserUpdateTargetPos = true;
    float AtkScore = 0;
};

// Each of these searches one quadrant of `hostiles`, the team's map from `QuadrantSystem::QuadrantsHostileTo`, for an
// enemy of the team that beats the one in `found`. Of equals, the first stays. They are safe in jobs.
namespace TargetSearch {

// Whatever is at arm's length comes before everything else, whatever its weight.
float GetTargetFinalScore(float distance, float weight);

// The highest score wins.
void FindTargetForWeight(const CellMap<QuadrantData>& hostiles, int quadrantKey, Vec2 selfPos, int teamId,
                         FindTargetDataStruct& found);
// The nearest wins.
void FindTarget(const CellMap<QuadrantData>& hostiles, int quadrantKey, Vec2 selfPos, int teamId,
                FindTargetDataStruct& found);
// The nearest that is neither behind a wall nor stealthed wins.
void FindVisibleTarget(const World& world, const CellMap<QuadrantData>& hostiles, int quadrantKey, Vec2 selfPos,
                       int teamId, FindTargetDataStruct& found);

} // namespace TargetSearch

} // namespace Gloamrun
