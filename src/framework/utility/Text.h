#pragma once

#include "engine/core/Format.h"
#include "framework/Framework.h"

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace QuorvexFramework::Utility::Text {

using Engine::Format;

// With thousands separators.
std::optional<std::string> FormatNumber(std::optional<int64_t> value);
std::string FormatNumber(std::string_view format, std::optional<int64_t> value);

// The type's name with its namespaces, all joined by dots, and then `name` unless that is empty.
std::string GetFullName(const std::type_info& type, std::string_view name = {});
template <class T>
std::string GetFullName(std::string_view name = {})
{
    return GetFullName(typeid(T), name);
}

// "m_MaxHPValue" gives "Max HP Value".
std::string FieldNameForDisplay(std::string_view fieldName);

// A line ends at CR, LF or CR LF. A break at the very end starts no further line.
std::optional<std::string> ReadLine(std::string_view text, size_t& position);
std::vector<std::string> SplitToLines(std::string_view text);

} // namespace QuorvexFramework::Utility::Text
