#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The name of a component or system type as it is written in the source, without its namespace.
std::string UnqualifiedName(const std::type_info& type);

} // namespace Engine
