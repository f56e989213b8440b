/*
 * Answers whether a shape holds a point, what bounds it and which other shapes it overlaps. A
 * concrete collider supplies only its local outline; each query carries that into the world
 * afresh, so it follows the object's current transform. The outline is a closed loop, with an edge
 * from the last point back to the first. Pointer searches come in through the raycast, which uses
 * the same containment test.
 */
#include "engine/input/Collider.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

#include <numeric>

namespace Engine {

REGISTER_TYPES(BoxCollider, PolygonCollider);

namespace {

using Outline = std::vector<Vec2>;

// An outline is drawn in by this much before it is compared, so that neighbours in a grid stay apart.
constexpr float Skin = 0.002f;

// Counts the edges that a ray going right from the point would cross; an odd count means inside.
// In a unit square, the middle crosses only the right edge. Level edges fail the height test, so
// the division never meets a zero.
bool Encloses(const Outline& outline, Vec2 point)
{
    bool isInside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            isInside = !isInside;
    }
    return isInside;
}

bool LieOnOppositeSides(Vec2 first, Vec2 second, Vec2 from, Vec2 to)
{
    const Vec2 normal{from.y - to.y, to.x - from.x};
    // The dot products have opposite signs only for points strictly on either side. A point on the
    // line gives zero, so touching is no crossing.
    return glm::dot(first - from, normal) * glm::dot(second - from, normal) < 0;
}

bool Intersect(const Outline& first, const Outline& second)
{
    for (size_t i = 0; i < first.size(); ++i) {
        for (size_t j = 0; j < second.size(); ++j) {
            const Vec2 firstEnd = first[(i + 1) % first.size()];
            const Vec2 secondEnd = second[(j + 1) % second.size()];
            if (LieOnOppositeSides(first[i], firstEnd, second[j], secondEnd) &&
                LieOnOppositeSides(second[j], secondEnd, first[i], firstEnd))
                return true;
        }
    }
    // With no edges crossing, the shapes are apart or one lies wholly within the other, so one
    // corner of each decides.
    return !first.empty() && !second.empty() && (Encloses(first, second.front()) || Encloses(second, first.front()));
}

Outline DrawnIn(Outline outline)
{
    const Vec2 center = std::accumulate(outline.begin(), outline.end(), Vec2{}) / static_cast<float>(outline.size());
    for (Vec2& point : outline)
        point += NormalizeOrZero(center - point) * Skin;
    return outline;
}

} // namespace

bool Collider::Contains(Vec2 worldPoint) const
{
    return Encloses(WorldOutline(), worldPoint);
}

Box Collider::WorldBounds() const
{
    const Outline outline = WorldOutline();
    // Without any points, the bounds are an empty box at the object's position.
    const Vec2 start = outline.empty() ? Vec2(Object().Position()) : outline.front();
    Box bounds{start, start};
    for (const Vec2 point : outline)
        bounds = Union(bounds, {point, point});
    return bounds;
}

std::vector<Collider*> Collider::Overlapping(std::string_view layer) const
{
    // Only this outline is drawn in; the others are compared at full size.
    const Outline outline = DrawnIn(WorldOutline());
    std::vector<Collider*> found = SceneObject::FindAllOfType<Collider>();
    std::erase_if(found, [&](const Collider* other) {
        return other == this || !other->IsRunning() || other->Layer != layer ||
               !Intersect(outline, other->WorldOutline());
    });
    return found;
}

std::vector<Vec2> Collider::WorldOutline() const
{
    Outline outline = LocalOutline();
    for (Vec2& point : outline)
        point = Object().LocalToWorld().Point(point);
    return outline;
}

void Collider::Raycast(Vec2 worldPoint, std::vector<RaycastHit>& hits) const
{
    if (IsRunning() && Touchable && Contains(worldPoint))
        hits.push_back({Object(), {.Z = Object().Position().z}});
}

std::vector<Vec2> BoxCollider::LocalOutline() const
{
    const Box box = Box::FromCenter(Offset, Size);
    // Neighbouring corners must follow each other, or the edges would cross.
    return {box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}};
}

} // namespace Engine
