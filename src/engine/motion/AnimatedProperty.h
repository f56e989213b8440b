#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

// What a keyframe holds: up to four numbers, which are blended, or a text, which is not. A single number fills all
// four.
struct AnimatedValue {
    Vec4 Numbers{};
    std::string Text;
};

// Sets one property of one object, for as long as that exists.
using PropertySetter = std::function<void(const AnimatedValue&)>;

// Empty when the object has no property of that name. docs/motion.md lists them.
PropertySetter BindProperty(SceneObject& object, std::string_view name);

} // namespace Engine
