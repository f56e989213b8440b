#include "engine/motion/WidgetTweens.h"

#include "engine/gfx/Drawable.h"
#include "engine/motion/Typewriter.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetGroup.h"

namespace Engine::Tweens {
namespace {

Owner ObjectOf(Handle<Rect> rect)
{
    return rect ? Owner(rect->Object()) : Owner();
}

// `field` gives a reference to the value in the target.
template <class Target, class Access, class T>
Tween Field(Handle<Target> target, Access field, T to, float seconds)
{
    return Property(
        target, field, [field](Target& object, T value) { std::invoke(field, object) = value; }, to, seconds);
}

template <class Target, class Access>
Tween MaterialNumber(Handle<Target> target, Access material, const std::string& name, float to, float seconds)
{
    const auto get = [=](Target& object) { return std::invoke(material, object).GetFloat(name); };
    const auto set = [=](Target& object, float value) { std::invoke(material, object).SetFloat(name, value); };
    return Property(target, get, set, to, seconds);
}

} // namespace

Tween SizeDelta(Handle<Rect> rect, Vec2 to, float seconds)
{
    return Property(rect, &Rect::SizeDelta, &Rect::SetSizeDelta, to, seconds, ObjectOf(rect));
}

Tween MinSize(Handle<Rect> rect, Vec2 to, float seconds)
{
    return Property(rect, &Rect::MinSize, &Rect::SetMinSize, to, seconds, ObjectOf(rect));
}

Tween Pivot(Handle<Rect> rect, Vec2 to, float seconds)
{
    return Property(rect, &Rect::Pivot, &Rect::SetPivot, to, seconds, ObjectOf(rect));
}

Tween Fade(Handle<WidgetGroup> group, float to, float seconds)
{
    return Field(group, &WidgetGroup::Alpha, to, seconds);
}

Tween Fade(Handle<Graphic> graphic, float to, float seconds)
{
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Fade(Handle<Drawable> drawable, float to, float seconds)
{
    return Field(
        drawable, [](Drawable& target) -> float& { return target.Tint.A; }, to, seconds);
}

Tween FadeIn(SceneObject& object, float seconds)
{
    auto& group = object.GetOrAdd<WidgetGroup>();
    KillAll(group);
    group.Alpha = 0;
    return Fade(group, 1, seconds);
}

Tween Tint(Handle<Graphic> graphic, Color to, float seconds)
{
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tint(Handle<Drawable> drawable, Color to, float seconds)
{
    return Field(drawable, &Drawable::Tint, to, seconds);
}

Tween Fill(Handle<Image> image, float to, float seconds)
{
    return Property(image, &Image::Fill, &Image::SetFill, to, seconds);
}

Tween MaterialValue(Handle<Image> image, std::string name, float to, float seconds)
{
    return MaterialNumber(
        image, [](Image& target) -> Material& { return *target.GetMaterial(); }, name, to, seconds);
}

Tween MaterialValue(Handle<Drawable> drawable, std::string name, float to, float seconds)
{
    return MaterialNumber(drawable, &Drawable::OwnMaterial, name, to, seconds);
}

Tween Type(Handle<Label> label, std::string text, float seconds)
{
    const int length = static_cast<int>(Typewriter::Length(text));
    const auto show = [label, text](int count) { label->SetText(Typewriter::Reveal(text, std::max(count, 0))); };
    return Value(label, 0, length, seconds, show).Eased(Ease::Linear);
}

} // namespace Engine::Tweens
