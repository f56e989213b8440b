/*
 * Computes world placements on demand and caches them with each object. Setters change only local
 * values and mark the object and everything below it as unknown; LocalToWorld fills the cache
 * again, parent first.
 */
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Engine {

void SceneObject::SetLocalPosition(Vec3 position)
{
    m_Offset = position - Vec3{m_Origin, 0};
    InvalidatePlacement();
}

void SceneObject::SetLocalRotation(float degrees)
{
    m_Rotation = degrees;
    InvalidatePlacement();
}

void SceneObject::SetLocalScale(Vec2 scale)
{
    m_Scale = scale;
    InvalidatePlacement();
}

void SceneObject::SetOrigin(Vec2 origin)
{
    if (std::exchange(m_Origin, origin) != origin)
        InvalidatePlacement();
}

void SceneObject::SetOffset(Vec2 offset)
{
    m_Offset = {offset, m_Offset.z};
    InvalidatePlacement();
}

Vec3 SceneObject::Position() const
{
    // LocalToWorld must come first, as it also refreshes m_WorldDepth.
    const Vec2 origin = LocalToWorld().Origin;
    return {origin, m_WorldDepth};
}

void SceneObject::SetPosition(Vec3 position)
{
    // Depth is a plain sum: 5 in the world under a parent at 3 becomes 2.
    if (m_Parent)
        position = {m_Parent->LocalToWorld().Inverse().Point(position), position.z - m_Parent->Position().z};
    SetLocalPosition(position);
}

const Affine& SceneObject::LocalToWorld() const
{
    if (!m_IsWorldKnown) {
        const Affine local = Affine::From(LocalPosition(), m_Rotation, m_Scale);
        m_World = m_Parent ? m_Parent->LocalToWorld() * local : local;
        m_WorldDepth = m_Offset.z + (m_Parent ? m_Parent->m_WorldDepth : 0);
        m_IsWorldKnown = true;
    }
    return m_World;
}

// A mirrored placement comes out as a negative x scale.
void SceneObject::SetLocalAxes(const Affine& local)
{
    // The sign of the determinant tells a mirrored placement: axes (-1, 0) and (0, 1) give -1 < 0,
    // hence scale (-1, 1). The angle is read from the y axis, which does not carry the mirror's
    // sign.
    const bool isMirrored = local.AxisX.x * local.AxisY.y < local.AxisX.y * local.AxisY.x;
    m_Scale = {glm::length(local.AxisX) * (isMirrored ? -1.0f : 1.0f), glm::length(local.AxisY)};
    m_Rotation = glm::degrees(std::atan2(-local.AxisY.x, local.AxisY.y));
    InvalidatePlacement();
}

void SceneObject::InvalidatePlacement()
{
    // A child's placement is never known while its parent's is not.
    if (!std::exchange(m_IsWorldKnown, false))
        return;
    for (SceneObject* child : m_Children)
        child->InvalidatePlacement();
}

} // namespace Engine
