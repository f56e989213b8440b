/*
 * Gives drawable components their depth and paint, preferring an object's own material to the
 * shared `Effect`.
 */
#include "engine/gfx/Drawable.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Material& Drawable::OwnMaterial()
{
    // Once the copy exists, a later change of `Effect` no longer shows.
    if (!m_OwnMaterial)
        m_OwnMaterial = Effect ? Effect->Copy() : std::make_shared<Material>();
    return *m_OwnMaterial;
}

Depth Drawable::OwnDepth() const
{
    return {Object().Position().z, Order};
}

Paint Drawable::PaintWith(const Texture* texture) const
{
    return {texture, m_OwnMaterial ? m_OwnMaterial.get() : Effect.Get()};
}

} // namespace Engine
