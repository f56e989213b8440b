/*
 * Draws a component's own quads, given in its object's space, as one entry of the draw list.
 */
#include "engine/gfx/DynamicMesh.h"

#include "engine/gfx/QuadBatch.h"
#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(DynamicMesh);

void DynamicMesh::Draw(DrawList& list)
{
    list.Add(OwnDepth(), [this](QuadBatch& batch) {
        // The object's matrix applies first, then the batch's world-to-screen transform.
        batch.SetTransform(batch.Transform() * Object().LocalToWorld());
        batch.Add(PaintWith(nullptr), Quads, Tint);
    });
}

} // namespace Engine
