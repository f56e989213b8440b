/*
 * Turns a property name into a function that writes animated values to one object. BindProperty
 * sends names with the material prefix to BindMaterial and looks up the rest in the Properties
 * table. The setter that comes back holds a handle and tests it on each call, so it does nothing
 * once its target is gone. The component is chosen at binding time, so one that is added later
 * needs a new call of BindProperty.
 */
#include "engine/motion/AnimatedProperty.h"

#include "engine/assets/Assets.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/gfx/Viewpoint.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetGroup.h"

namespace Engine {
namespace {

using Value = const AnimatedValue&;

constexpr std::string_view MaterialPrefix = "Material.";

// T decides the target: the object itself for SceneObject, otherwise the component of that type. A
// missing component gives an empty setter, which tells BindProperty to try the next row of the
// same name.
template <class T, class Function>
PropertySetter Bind(SceneObject& object, Function set)
{
    Handle<T> target;
    if constexpr (std::same_as<T, SceneObject>)
        target = object;
    else
        target = object.Get<T>();
    if (!target)
        return {};
    return [target, set](Value value) {
        if (target)
            set(*target, value);
    };
}

struct Property {
    // T is deduced from the setter's first parameter. That works only for a real function pointer,
    // hence the plus before each lambda in the table.
    template <class T>
    Property(std::string_view name, void (*set)(T&, Value))
        : Name(name), BindTo([set](SceneObject& object) { return Bind<T>(object, set); })
    {
    }

    std::string_view Name;
    // Hides T, so that setters for different components fit into one array.
    std::function<PropertySetter(SceneObject&)> BindTo;
};

Color AsColor(Value value)
{
    return {value.Numbers.r, value.Numbers.g, value.Numbers.b, value.Numbers.a};
}

Asset<Sprite> AsSprite(Value value, const Asset<Sprite>& shown)
{
    // Setters can run every frame, so an address that is already shown returns the same sprite
    // without another load.
    if (value.Text == shown.Address())
        return shown;
    return value.Text.empty() ? nullptr : Assets::Load<Sprite>(value.Text);
}

// Where a name stands several times, the first whose component the object has is the one.
const Property Properties[] = {
    {"Active", +[](SceneObject& object, Value value) { object.SetActive(value.Numbers.x != 0); }},
    {"Position", +[](SceneObject& object, Value value) { object.SetOffset(Vec2(value.Numbers)); }},
    {"X",
     +[](SceneObject& object, Value value) {
         // The other axis is read back on each call, so that separate X and Y tracks can run side
         // by side.
         object.SetOffset({value.Numbers.x, object.Offset().y});
     }},
    {"Y",
     +[](SceneObject& object, Value value) {
         // A single number fills all four components, so the new Y is found in x.
         object.SetOffset({object.Offset().x, value.Numbers.x});
     }},
    {"Rotation", +[](SceneObject& object, Value value) { object.SetLocalRotation(value.Numbers.x); }},
    {"Scale", +[](SceneObject& object, Value value) { object.SetLocalScale(Vec2(value.Numbers)); }},
    {"Size", +[](Rect& rect, Value value) { rect.SetSizeDelta(Vec2(value.Numbers)); }},
    {"Size", +[](SceneSprite& sprite, Value value) { sprite.Size = Vec2(value.Numbers); }},
    {"Size", +[](Viewpoint& viewpoint, Value value) { viewpoint.Size = value.Numbers.x; }},
    {"Shake", +[](Viewpoint& viewpoint, Value value) { viewpoint.ShakeAmplitude = value.Numbers.x; }},
    {"Pivot", +[](Rect& rect, Value value) { rect.SetPivot(Vec2(value.Numbers)); }},
    {"Anchor", +[](Rect& rect, Value value) { rect.SetAnchors(Vec2(value.Numbers), Vec2(value.Numbers)); }},
    {"Alpha", +[](WidgetGroup& group, Value value) { group.Alpha = value.Numbers.x; }},
    {"Alpha", +[](Graphic& graphic, Value value) { graphic.SetAlpha(value.Numbers.x); }},
    {"Alpha", +[](Drawable& drawable, Value value) { drawable.Tint.A = value.Numbers.x; }},
    {"Color", +[](Graphic& graphic, Value value) { graphic.SetColor(AsColor(value)); }},
    {"Color", +[](Drawable& drawable, Value value) { drawable.Tint = AsColor(value); }},
    {"Fill", +[](Image& image, Value value) { image.SetFill(value.Numbers.x); }},
    {"Sprite", +[](Image& image, Value value) { image.SetSprite(AsSprite(value, image.GetSprite())); }},
    {"Sprite", +[](SceneSprite& sprite, Value value) { sprite.Sprite = AsSprite(value, sprite.Sprite); }},
    {"FlipX", +[](SceneSprite& sprite, Value value) { sprite.FlipX = value.Numbers.x != 0; }},
};

PropertySetter BindMaterial(SceneObject& object, const std::string& name)
{
    // An Image is preferred to a Drawable, and an object with neither gets an empty setter. The
    // name is captured by value because the setter outlives this call.
    if (object.Get<Image>())
        return Bind<Image>(object,
                           [name](Image& image, Value value) { image.GetMaterial()->SetVector(name, value.Numbers); });
    return Bind<Drawable>(
        object, [name](Drawable& drawable, Value value) { drawable.OwnMaterial().SetVector(name, value.Numbers); });
}

} // namespace

PropertySetter BindProperty(SceneObject& object, std::string_view name)
{
    // "Material.Glow" passes on "Glow" as the name of the material's vector.
    if (name.starts_with(MaterialPrefix))
        return BindMaterial(object, std::string(name.substr(MaterialPrefix.size())));
    for (const Property& property : Properties) {
        // A matching row whose component is absent yields an empty setter and the search goes on.
        // For "Alpha", a WidgetGroup therefore wins over a Graphic, and a Graphic over a Drawable,
        // so the order of the rows matters.
        if (PropertySetter set = property.Name == name ? property.BindTo(object) : nullptr)
            return set;
    }
    return {};
}

} // namespace Engine
