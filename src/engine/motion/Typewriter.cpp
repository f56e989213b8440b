#include "engine/motion/Typewriter.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine::Typewriter {
namespace {

constexpr std::string_view TagNames[] = {"b", "i", "color", "size"};

struct Tag {
    std::string_view Name;
    size_t Bytes = 0;
    bool Closes = false;
};

std::optional<Tag> LeadingTag(std::string_view text)
{
    const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos)
        return std::nullopt;
    const bool closes = text[1] == '/';
    const size_t start = closes ? 2 : 1;
    const std::string_view name = text.substr(start, text.find_first_of("=>") - start);
    if (std::ranges::count(TagNames, name) == 0)
        return std::nullopt;
    return Tag{name, end + 1, closes};
}

} // namespace

size_t Length(std::string_view text)
{
    size_t length = 0;
    for (size_t position = 0; position < text.size();) {
        if (const auto tag = LeadingTag(text.substr(position))) {
            position += tag->Bytes;
        } else {
            Utf8::Next(text, position);
            ++length;
        }
    }
    return length;
}

std::string Reveal(std::string_view text, size_t count)
{
    if (count >= Length(text))
        return std::string(text);

    std::vector<std::string_view> openTags;
    size_t position = 0;
    while (count > 0) {
        const auto tag = LeadingTag(text.substr(position));
        if (!tag) {
            Utf8::Next(text, position);
            --count;
            continue;
        }
        position += tag->Bytes;
        if (!tag->Closes)
            openTags.push_back(tag->Name);
        else if (!openTags.empty())
            openTags.pop_back();
    }

    std::string revealed(text.substr(0, position));
    for (auto name = openTags.rbegin(); name != openTags.rend(); ++name)
        revealed.append("</").append(*name).append(">");
    return revealed;
}

} // namespace Engine::Typewriter
