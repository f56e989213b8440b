#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Renderer.h"

#include <memory>
#include <vector>

namespace Engine {

class Material;

// One copy of a quad that is a unit wide and a unit high, and stands with the middle of its bottom edge on the origin.
struct QuadInstance {
    Affine Placement;
    float Z = 0;
    Vec4 Uv{}; // Width, height, x and y in texture units. A negative width mirrors.
    Color Tint = Color::White();
    float Whiteness = 0;

    // What a matrix does to the plane z = 0, as the camera sees it.
    static Affine Flatten(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
};

// Any number of quads from one texture, the material's main one. They may come in any order: each sorts by its own z
// among everything else in the world. They show until their owner replaces them.
class InstancedQuads : public DrawSource {
public:
    std::shared_ptr<const Material> Effect;
    std::vector<QuadInstance> Instances;

    void Draw(DrawList& list) override;
};

} // namespace Engine
