#pragma once

// The tweens of plain values and of placement. WidgetTweens.h adds those of widgets, sprites and materials.

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// The scene object that a tween moves, given as itself or as any of its components, by reference, pointer or handle.
// A null one makes a tween that is over at once.
struct TweenSubject {
    TweenSubject(SceneObject* object) : Object(object), Given(object) {}
    TweenSubject(Component* component) : Object(component ? &component->Object() : nullptr), Given(component) {}
    TweenSubject(SceneObject& object) : TweenSubject(&object) {}
    TweenSubject(Component& component) : TweenSubject(&component) {}
    template <class T>
    TweenSubject(const Handle<T>& handle) : TweenSubject(handle.Get())
    {
    }

    Handle<SceneObject> Object;
    Owner Given;
};

namespace Tweens {

// Lands exactly on `to`, and rounds whole numbers.
template <class T>
T Blend(const T& from, const T& to, float part)
{
    if (part == 1)
        return to;
    if constexpr (std::is_integral_v<T>)
        return from + static_cast<T>(std::llround(static_cast<double>(to - from) * part));
    else
        return Lerp(from, to, part);
}

// Hands a number, vector or colour to `show` on every step. The type is that of `to`.
template <class T, class Show>
Tween Value(Owner owner, std::type_identity_t<T> from, T to, float seconds, Show show)
{
    return Tween::Start(owner, seconds, [=] { return [=](float part) mutable { show(Blend(from, to, part)); }; });
}

// Takes a property of `target` from the value that it has when the tween starts to `to`.
template <class Target, class Getter, class Setter, class T>
Tween Property(Handle<Target> target, Getter get, Setter set, T to, float seconds, Owner alias = Forever)
{
    const auto begin = [=] {
        const T from = std::invoke(get, *target);
        return [=](float part) { std::invoke(set, *target, Blend(from, to, part)); };
    };
    return Tween::Start(target, seconds, begin, alias);
}

// In world space; a `Vec2` leaves the depth alone.
Tween Move(TweenSubject subject, Vec3 to, float seconds);
Tween Move(TweenSubject subject, Vec2 to, float seconds);
Tween MoveLocal(TweenSubject subject, Vec2 to, float seconds);
Tween MoveLocalX(TweenSubject subject, float to, float seconds);
Tween MoveLocalY(TweenSubject subject, float to, float seconds);
// The anchored position of a widget.
Tween MoveAnchored(TweenSubject subject, Vec2 to, float seconds);
Tween MoveAnchoredX(TweenSubject subject, float to, float seconds);
Tween MoveAnchoredY(TweenSubject subject, float to, float seconds);
Tween Scale(TweenSubject subject, Vec2 to, float seconds);
Tween Scale(TweenSubject subject, float to, float seconds);
Tween Rotate(TweenSubject subject, float toDegrees, float seconds);

// Hops to a local position in arcs of the given height.
Tween JumpLocal(TweenSubject subject, Vec2 to, float height, int jumps, float seconds);

// These swing about the present value and end on it, also when several overlap. `vibrato` is swings a second, of
// which there is one at least. `elasticity`, from 0 to 1, is how far a punch swings back past its start.
Tween PunchScale(TweenSubject subject, float strength, float seconds, int vibrato = 10, float elasticity = 1);
// Each swing heads against the one before, give or take `randomness` degrees, and they fade out.
Tween ShakePosition(TweenSubject subject, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);
// `strength` is in degrees about x, y and z. The picture is flat, so tilts about x and y show as a slight roll.
Tween ShakeRotation(TweenSubject subject, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);

} // namespace Tweens

} // namespace Engine
