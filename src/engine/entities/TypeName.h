#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A symbol's name as it is written in the source; a text that is no mangled name comes back as it is.
std::string Demangled(const char* symbol);
// The name of a type as it is written in the source, with its namespaces.
std::string ReadableName(const std::type_info& type);
// The same without its namespaces, for a component or system type.
std::string UnqualifiedName(const std::type_info& type);

} // namespace Engine
