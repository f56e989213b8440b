/*
 * Keeps a list of the raycasters alive, which they join and leave by themselves, and asks them all
 * what lies under a point.
 */
#include "engine/input/Raycaster.h"

#include "engine/gfx/Camera.h"

namespace Engine {
namespace {

// In the order of their making, which is also how things of equal depth are drawn.
std::vector<const Raycaster*>& Raycasters()
{
    // Never freed, so raycasters destroyed while the process ends can still leave it.
    static auto& raycasters = *new std::vector<const Raycaster*>;
    return raycasters;
}

} // namespace

Raycaster::Raycaster()
{
    Raycasters().push_back(this);
}

Raycaster::~Raycaster()
{
    std::erase(Raycasters(), this);
}

std::vector<RaycastHit> Raycaster::All(Vec2 screenPoint)
{
    const Vec2 worldPoint = Camera::Main().ScreenToWorld(screenPoint);
    std::vector<RaycastHit> hits;
    for (const Raycaster* raycaster : Raycasters())
        raycaster->Raycast(worldPoint, hits);
    // Sorts from bottom to top and then reverses. Depth is negated, so z 1 ends up ahead of z 3,
    // and among equals the later hit comes first.
    std::ranges::stable_sort(hits, {}, [](const RaycastHit& hit) {
        return std::tuple(hit.IsWidget, hit.Place.Layer, -hit.Place.Z, hit.Place.Order);
    });
    std::ranges::reverse(hits);
    return hits;
}

SceneObject* Raycaster::Topmost(Vec2 screenPoint)
{
    const std::vector<RaycastHit> hits = All(screenPoint);
    return hits.empty() ? nullptr : hits.front().Object.Get();
}

} // namespace Engine
