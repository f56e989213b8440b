#include "engine/entities/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string UnqualifiedName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace Engine
