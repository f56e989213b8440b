#pragma once

#include "engine/input/Raycaster.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {

// A shape in the world that fingers hit, the one with the smallest z first, and that can be asked what it overlaps.
class Collider : public Component, private Raycaster {
public:
    std::string Layer;
    bool Touchable = true;

    bool Contains(Vec2 worldPoint) const;
    Box WorldBounds() const;

    // The other running colliders of a layer that share some area with this one; touching edges do not count.
    std::vector<Collider*> Overlapping(std::string_view layer) const;

protected:
    virtual std::vector<Vec2> LocalOutline() const = 0;

private:
    std::vector<Vec2> WorldOutline() const;
    void Raycast(Vec2 worldPoint, std::vector<RaycastHit>& hits) const override;
};

class BoxCollider final : public Collider {
public:
    Vec2 Size{1, 1};
    Vec2 Offset{};

    FIELDS(Size, Offset, Layer, Touchable)

private:
    std::vector<Vec2> LocalOutline() const override;
};

class PolygonCollider final : public Collider {
public:
    std::vector<Vec2> Points;

    FIELDS(Points, Layer, Touchable)

private:
    std::vector<Vec2> LocalOutline() const override { return Points; }
};

} // namespace Engine
