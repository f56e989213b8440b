/*
 * Turns numbers, types and field names into display text, and cuts text into lines. `ReadLine`
 * keeps its place in the caller's `position`, which `SplitToLines` advances until no text is left.
 */
#include "framework/utility/Text.h"

#include "engine/entities/TypeName.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace QuorvexFramework::Utility::Text {

std::optional<std::string> FormatNumber(std::optional<int64_t> value)
{
    return value ? std::optional(FormatValue(*value, "N0")) : std::nullopt;
}

std::string FormatNumber(std::string_view format, std::optional<int64_t> value)
{
    // A missing value is put into the format as empty text, where the other form returns no value
    // at all.
    return Format(format, FormatNumber(value).value_or(""));
}

std::string GetFullName(const std::type_info& type, std::string_view name)
{
    std::string fullName = ReadableName(type);
    for (size_t colons = 0; (colons = fullName.find("::", colons)) != std::string::npos;)
        fullName.replace(colons, 2, ".");
    return name.empty() ? fullName : Format("{0}.{1}", fullName, name);
}

std::string FieldNameForDisplay(std::string_view fieldName)
{
    if (fieldName.starts_with("m_"))
        fieldName.remove_prefix(2);
    const auto isLowerAt = [fieldName](size_t i) {
        return i < fieldName.size() && fieldName[i] >= 'a' && fieldName[i] <= 'z';
    };
    std::string label;
    for (size_t i = 0; i < fieldName.size(); ++i) {
        const bool isCapital = fieldName[i] >= 'A' && fieldName[i] <= 'Z';
        // A capital gets a space if a lower-case letter stands on either side. In "MaxHPValue" the
        // H follows "x" and the V precedes "a", so both get one; the P stands between capitals and
        // gets none.
        if (isCapital && i > 0 && (isLowerAt(i - 1) || isLowerAt(i + 1)))
            label += ' ';
        label += fieldName[i];
    }
    // If nothing but white space is left, the search gives `npos` and the whole label is erased.
    return label.erase(0, label.find_first_not_of(" \t\r\n"));
}

std::optional<std::string> ReadLine(std::string_view text, size_t& position)
{
    if (position >= text.size())
        return std::nullopt;
    // Without a further break the search gives `npos`, which the minimum turns into the end of the
    // text.
    const size_t end = std::min(text.find_first_of("\r\n", position), text.size());
    std::string line(text.substr(position, end - position));
    // Steps over CR LF as one break: in "a\r\nb" the first line ends at 1 and the next starts at
    // 3. An empty line comes back as an empty string, not as the end.
    position = std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size());
    return line;
}

std::vector<std::string> SplitToLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t position = 0;
    while (std::optional<std::string> line = ReadLine(text, position))
        lines.push_back(std::move(*line));
    return lines;
}

} // namespace QuorvexFramework::Utility::Text
