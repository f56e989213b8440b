/*
 * Searches the ring of each black hole and queues a pull on what it finds there. The hole's buffer
 * holds the result of this frame alone, as it is cleared before the search. A hole without
 * `AttackData` does not match and drags nothing.
 */
#include "units/terrain/BlackHoleSystem.h"

#include "units/frame/Geometry.h"
#include "units/frame/Targeting.h"
#include "units/terrain/BlackHole.h"

namespace Gloamrun {

using namespace Abilities;

BlackHoleSystem::BlackHoleSystem()
{
    UpdateWhen<BlackHole>();
}

void BlackHoleSystem::Act(World& world, float deltaTime)
{
    world.Query<Buffer<BlackHoleDragResultEntity>, const BlackHole, const PositionData>()
        .All<AttackData>()
        .ForEachParallel(
            [&](Buffer<BlackHoleDragResultEntity>& dragged, const BlackHole& hole, const PositionData& center) {
                dragged.clear();
                RingSearch::ForEachWithin(center.Value, hole.Radius, [&](const QuadrantData& entry) {
                    const std::optional<Vec3> position = PositionOf(world, entry.Entity);
                    if (entry.Entity == hole.Creator || !world.Has<Buffer<ForceBuffer>>(entry.Entity) || !position)
                        return;
                    // The share grows with distance, and the radius is rounded up first. With a
                    // radius of 2.5, an entity 1.5 away gets 1.5 / 3 = 0.5 of the force.
                    const float reach = PlanarDistance(entry.Pos, center.Value) / std::ceil(hole.Radius);
                    world.Commands().Append(entry.Entity, ForceBuffer{deltaTime * reach * hole.Force,
                                                                      DirectionBetween(*position, center.Value)});
                    dragged.push_back({entry.Entity});
                });
            },
            Constant::BatchCount);
}

} // namespace Gloamrun
