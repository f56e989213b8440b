#include "engine/gfx/InstancedQuads.h"

#include "engine/gfx/DrawList.h"

namespace Engine {

// The copies are made here and not on the device: a software rasterizer pays for each instance as for a draw call.
void InstancedQuads::Draw(DrawList& list)
{
    constexpr Box Shape{{-0.5f, 0}, {0.5f, 1}};
    const Paint paint{.Effect = Effect.get()};
    for (const QuadInstance& instance : Instances) {
        const Vec2 corner{instance.Uv.z, instance.Uv.w};
        Quad quad = Quad::From(Shape, {corner, corner + Vec2(instance.Uv)}, instance.Tint, instance.Placement);
        quad.SetWhiteness(instance.Whiteness);
        list.Add({instance.Z}, paint, quad);
    }
}

} // namespace Engine
