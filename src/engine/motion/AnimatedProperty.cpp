#include "engine/motion/AnimatedProperty.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

template <class T, class Function>
PropertySetter Setter(T* target, Function set)
{
    if (!target)
        return {};
    return [target = Handle<T>(target), set](const AnimatedValue& value) {
        if (target)
            set(*target, value);
    };
}

PropertySetter BindPlacement(SceneObject& object, std::string_view name)
{
    static constexpr std::pair<std::string_view, void (*)(SceneObject&, Vec4)> Properties[] = {
        {"Active", [](SceneObject& target, Vec4 value) { target.SetActive(value.x != 0); }},
        {"Position", [](SceneObject& target, Vec4 value) { target.SetOffset(Vec2(value)); }},
        {"X",
         [](SceneObject& target, Vec4 value) {
             target.SetOffset({value.x, target.Offset().y});
         }},
        {"Y",
         [](SceneObject& target, Vec4 value) {
             target.SetOffset({target.Offset().x, value.x});
         }},
        {"Rotation", [](SceneObject& target, Vec4 value) { target.SetLocalRotation(value.x); }},
        {"Scale", [](SceneObject& target, Vec4 value) { target.SetLocalScale(Vec2(value)); }},
    };
    for (const auto& property : Properties) {
        if (property.first == name)
            return Setter(&object, [set = property.second](SceneObject& target, const AnimatedValue& value) {
                set(target, value.Numbers);
            });
    }
    return {};
}

} // namespace

PropertySetter BindProperty(SceneObject& object, std::string_view name)
{
    return BindPlacement(object, name);
}

} // namespace Engine
