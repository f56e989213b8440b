#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"

// Changes to one coordinate of an object's placement, and the mapping between the ground plane and space.
namespace QuorvexFramework::SceneObjectExtension {

enum Axis { X, Y, Z };

void SetPosition(SceneObject& object, Axis axis, float value);
void AddPosition(SceneObject& object, Axis axis, float amount);
void SetLocalPosition(SceneObject& object, Axis axis, float value);
void AddLocalPosition(SceneObject& object, Axis axis, float amount);
// Objects are flat, so these two ignore Z.
void SetLocalScale(SceneObject& object, Axis axis, float value);
void AddLocalScale(SceneObject& object, Axis axis, float amount);

// Turns the object's x axis toward a point of the world, unless the object stands on it.
void LookAt2D(SceneObject& object, Vec2 target);

// Shifts a widget sideways, clear of a notch.
void IphoneXAdapt(SceneObject& widget, float offset);

inline Vec2 ToVector2(Vec3 point)
{
    return {point.x, point.z};
}

inline Vec3 ToVector3(Vec2 point, float y = 0)
{
    return {point.x, y, point.y};
}

} // namespace QuorvexFramework::SceneObjectExtension
