#pragma once

#include "engine/data/Reader.h"

namespace Engine {

// Whether a key of a template's object names a component rather than a property of the object.
bool IsComponentKey(std::string_view key);

// The type name in a component key, which may end in "#2" to tell two of a type apart.
std::string_view ComponentTypeName(std::string_view key);

// How errors name an object: "Gate", or "Gate (object 12)" when its data gives it an id.
std::string PlaceName(std::string_view name, const Json& id);

// Works includes, styles, overrides, shorthands and theme values into an authored object and its children.
Json ExpandTemplate(const Json& authored, Reader& reader);

} // namespace Engine
