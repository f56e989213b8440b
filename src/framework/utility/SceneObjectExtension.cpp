/*
 * Changes single coordinates by reading the whole vector, replacing one component and writing it
 * back through the object's setter. The adding forms read the current value and go through the
 * matching setting form.
 */
#include "framework/utility/SceneObjectExtension.h"

namespace QuorvexFramework::SceneObjectExtension {
namespace {

template <class Vector>
Vector With(Vector vector, Axis axis, float value)
{
    vector[axis] = value;
    return vector;
}

} // namespace

void SetPosition(SceneObject& object, Axis axis, float value)
{
    object.SetPosition(With(object.Position(), axis, value));
}

void AddPosition(SceneObject& object, Axis axis, float amount)
{
    SetPosition(object, axis, object.Position()[axis] + amount);
}

void SetLocalPosition(SceneObject& object, Axis axis, float value)
{
    object.SetLocalPosition(With(object.LocalPosition(), axis, value));
}

void AddLocalPosition(SceneObject& object, Axis axis, float amount)
{
    SetLocalPosition(object, axis, object.LocalPosition()[axis] + amount);
}

void SetLocalScale(SceneObject& object, Axis axis, float value)
{
    if (axis != Z)
        object.SetLocalScale(With(object.LocalScale(), axis, value));
}

void AddLocalScale(SceneObject& object, Axis axis, float amount)
{
    // Z is refused here as well, because the component is read before `SetLocalScale` could refuse
    // it.
    if (axis != Z)
        SetLocalScale(object, axis, object.LocalScale()[axis] + amount);
}

void LookAt2D(SceneObject& object, Vec2 target)
{
    // A zero direction has no angle, so the rotation is left as it is.
    Vec2 direction = target - Vec2(object.Position());
    if (direction == Vec2{})
        return;
    // The rotation is set relative to the parent, so the world direction must first be brought
    // into the parent's space. Under a parent turned by 90 degrees, a target straight up gives the
    // direction (1, 0) and a local angle of 0.
    if (object.Parent())
        direction = object.Parent()->LocalToWorld().Inverse().Vector(direction);
    object.SetLocalRotation(glm::degrees(std::atan2(direction.y, direction.x)));
}

void IphoneXAdapt(SceneObject& widget, float offset)
{
    widget.SetOffset(widget.Offset() + Vec2{offset, 0});
}

} // namespace QuorvexFramework::SceneObjectExtension
