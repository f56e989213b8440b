/*
 * Rebuilds each area's list by looking up the quadrant hash cell by cell, instead of testing all
 * entities. It needs QuadrantSystem to have filled that hash earlier in the frame.
 */
#include "battle/core/AreaSystem.h"

#include "battle/core/AreaComponents.h"
#include "battle/core/QuadrantSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

namespace Gloamrun {
namespace {

constexpr int AreasPerBatch = 8;

void FindInside(Buffer<ResultEntityBuffer>& inside, const RectArea& area, const WorldTransform& transform)
{
    const Vec2 centre = transform.Position();
    const Vec2 half = area.Size / 2.0f;
    // A centre of (5, 5) and a size of (3, 2) give corners (3.5, 4) and (6.5, 6), so x runs from 3
    // to 6 and y from 4 to 6.
    const Int2 first = glm::floor(centre - half);
    const Int2 last = glm::floor(centre + half);

    inside.clear();
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            const int key = QuadrantSystem::GetStandardPosHashMapKey(Vec2(x, y));
            for (const QuadrantData& record : QuadrantSystem::EntityNativeMultiHashMap.At(key)) {
                const Vec2 offset = glm::abs(Vec2(record.Pos) - centre);
                // Cells on the border reach beyond the rectangle, so each record is tested by its
                // own position.
                if (offset.x < half.x && offset.y < half.y)
                    inside.push_back({record.Entity});
            }
        }
    }
}

} // namespace

AreaSystem::AreaSystem()
{
    UpdateWhen<RectArea>();
}

void AreaSystem::Update(World& world)
{
    world.Query<Buffer<ResultEntityBuffer>, const RectArea, const WorldTransform>().ForEachParallel(FindInside,
                                                                                                    AreasPerBatch);
}

} // namespace Gloamrun
