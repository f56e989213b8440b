/*
 * Turns compiler symbols and type information into readable names.
 */
#include "engine/entities/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string Demangled(const char* symbol)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                                &std::free);
    return demangled ? demangled.get() : symbol;
}

std::string ReadableName(const std::type_info& type)
{
    return Demangled(type.name());
}

std::string UnqualifiedName(const std::type_info& type)
{
    const std::string name = ReadableName(type);
    // The search starts at the first '<', so separators inside template arguments don't count:
    // "A::Box<B::Item>" gives "Box<B::Item>".
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace Engine
