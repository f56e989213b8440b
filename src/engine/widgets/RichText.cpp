/*
 * Splits a text into characters that each carry their look. ParseRichText walks the UTF-8 text and
 * hands what stands between angle brackets to OpenTags, which remembers what is open. A tag it
 * accepts yields no character, and what it refuses goes through as text. Style then joins the open
 * tags with the plain look.
 */
#include "engine/widgets/RichText.h"

#include "engine/core/Utf8.h"

#include <charconv>

namespace Engine {
namespace {

constexpr float LargestSize = 500;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000000"}, {"white", "#ffffff"},  {"grey", "#808080"},   {"gray", "#808080"},
    {"red", "#e2513f"},   {"green", "#69b919"},  {"blue", "#4a9bc0"},   {"yellow", "#ffcf45"},
    {"cyan", "#aaeff1"},  {"orange", "#ec9a1c"}, {"purple", "#a66ad6"}, {"clear", "#00000000"}};

std::optional<Color> ParseColor(std::string_view text)
{
    for (const auto& [name, digits] : NamedColors)
        if (text == name)
            text = digits;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t value = 0;
    // A character that is no hexadecimal digit stops the reading short of the end, and the tag
    // becomes text.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end())
        return std::nullopt;
    // Six digits get full opacity as their lowest byte: e2513f becomes e2513fff.
    if (text.size() == 7)
        value = value << 8 | 0xFF;
    return Color::FromBytes(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

std::optional<float> ParseSize(std::string_view text)
{
    float size = 0;
    // Refuses "40px", which isn't read to its end, and an empty value, which leaves the 0. The
    // negated test catches NaN as well.
    if (std::from_chars(text.begin(), text.end(), size).ptr != text.end() || !(size > 0))
        return std::nullopt;
    return std::min(size, LargestSize);
}

// The tags that are open at some place in a text. Each kind closes on its own, so kinds may overlap.
class OpenTags {
public:
    // False for what is no tag.
    bool Read(std::string_view tag)
    {
        if (tag == "b" || tag == "/b")
            return Count(m_Bold, tag);
        if (tag == "i" || tag == "/i")
            return Count(m_Italic, tag);
        if (tag == "/size")
            return Close(m_Sizes);
        if (tag == "/color")
            return Close(m_Colors);
        if (tag.starts_with("size="))
            return Open(m_Sizes, ParseSize(ValueOf(tag)));
        if (tag.starts_with("color="))
            return Open(m_Colors, ParseColor(ValueOf(tag)));
        return false;
    }

    StyledCharacter Style(char32_t character, const StyledCharacter& plain) const
    {
        // The innermost size and color win, while bold and italic add to the plain look, so a
        // closing tag can't take away a plain bold.
        return {character, m_Sizes.empty() ? plain.Size : m_Sizes.back(), plain.Bold || m_Bold > 0,
                plain.Italic || m_Italic > 0, m_Colors.empty() ? plain.Tint : m_Colors.back()};
    }

private:
    static std::string_view ValueOf(std::string_view tag)
    {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    static bool Count(int& depth, std::string_view tag)
    {
        // Stops at 0, so a stray closing tag doesn't cancel the next opening one.
        depth = std::max(0, depth + (tag.starts_with('/') ? -1 : 1));
        return true;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value)
    {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack)
    {
        // A closing tag with nothing open still counts as a tag and disappears from the text.
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    int m_Bold = 0;
    int m_Italic = 0;
    std::vector<float> m_Sizes;
    std::vector<Color> m_Colors;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const StyledCharacter& plain, bool readTags)
{
    std::vector<StyledCharacter> characters;
    OpenTags tags;
    for (size_t position = 0; position < text.size();) {
        if (readTags && text[position] == '<') {
            const size_t end = text.find('>', position);
            // A refused bracket is one character of text, and reading goes on right behind it.
            // With two opening brackets in a row before a valid tag, the first is therefore text
            // and the second still opens the tag.
            if (end != text.npos && tags.Read(text.substr(position + 1, end - position - 1))) {
                position = end + 1;
                continue;
            }
        }
        // Utf8::Next moves the position on, which is why the loop has no step of its own.
        characters.push_back(tags.Style(Utf8::Next(text, position), plain));
    }
    return characters;
}

} // namespace Engine
