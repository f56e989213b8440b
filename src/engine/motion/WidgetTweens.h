#pragma once

// The tweens of widgets, sprites and materials. Each takes its target by reference, pointer or handle.

#include "engine/motion/Tweens.h"

namespace Engine {

class Drawable;
class Graphic;
class Image;
class Label;
class Rect;
class WidgetGroup;

namespace Tweens {

Tween SizeDelta(Handle<Rect> rect, Vec2 to, float seconds);
Tween MinSize(Handle<Rect> rect, Vec2 to, float seconds);
Tween Pivot(Handle<Rect> rect, Vec2 to, float seconds);

Tween Fade(Handle<WidgetGroup> group, float to, float seconds);
Tween Fade(Handle<Graphic> graphic, float to, float seconds);
Tween Fade(Handle<Drawable> drawable, float to, float seconds);
// Sets the alpha of the object's group, which it gets if it has none, to 0 and fades it to 1.
Tween FadeIn(SceneObject& object, float seconds);

Tween Tint(Handle<Graphic> graphic, Color to, float seconds);
Tween Tint(Handle<Drawable> drawable, Color to, float seconds);
Tween Fill(Handle<Image> image, float to, float seconds);

// A number of the target's own material.
Tween MaterialValue(Handle<Image> image, std::string name, float to, float seconds);
Tween MaterialValue(Handle<Drawable> drawable, std::string name, float to, float seconds);

// Types the text out from nothing at an even pace, keeping its tags whole.
Tween Type(Handle<Label> label, std::string text, float seconds);

} // namespace Tweens

} // namespace Engine
