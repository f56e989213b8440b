/*
 * Converts between UTF-8 bytes and code points. `Next` is the one decoder; `Decode`, `Length` and
 * `Skip` all step through a text with it, so counts and cuts agree on where a character begins,
 * even in malformed text. `Append` is its counterpart for writing and puts `Replacement` in place
 * of a surrogate or a value past the last character.
 */
#include "engine/core/Utf8.h"

namespace Engine::Utf8 {
namespace {

constexpr char32_t LastCharacter = 0x10FFFF;
// Indexed by the number of bytes that follow the lead byte.
constexpr char32_t SmallestCharacter[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned char LeadMarks[] = {0, 0xC0, 0xE0, 0xF0};

bool IsValid(char32_t character)
{
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character <= LastCharacter && !surrogate;
}

size_t Skip(std::string_view text, size_t position, size_t count)
{
    for (; count > 0 && position < text.size(); --count)
        Next(text, position);
    return position;
}

} // namespace

char32_t Next(std::string_view text, size_t& position)
{
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80)
        return lead;
    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // A stray continuation byte, an impossible lead or a character cut off by the end is given up
    // with `position` moved by one byte only, so the next call starts at the byte after it.
    if (lead < 0xC0 || lead >= 0xF8 || following > text.size() - position)
        return Replacement;

    // The mask leaves the payload bits of the lead: E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(position, following)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    if (character < SmallestCharacter[following] || !IsValid(character))
        return Replacement;
    position += following;
    return character;
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    for (size_t position = 0; position < text.size();)
        characters += Next(text, position);
    return characters;
}

void Append(std::string& text, char32_t character)
{
    if (!IsValid(character))
        character = Replacement;
    // Entry 0 is zero, so the loop ends there at the latest. 0x20AC stops at 2 and takes three
    // bytes.
    int following = 3;
    while (character < SmallestCharacter[following])
        --following;
    text += static_cast<char>(LeadMarks[following] | character >> (6 * following));
    while (following-- > 0)
        text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

size_t Length(std::string_view text)
{
    size_t length = 0;
    for (size_t position = 0; position < text.size(); ++length)
        Next(text, position);
    return length;
}

std::string Left(std::string_view text, size_t count)
{
    return Substring(text, 0, count);
}

std::string Substring(std::string_view text, size_t start, size_t count)
{
    const size_t first = Skip(text, 0, start);
    return std::string(text.substr(first, Skip(text, first, count) - first));
}

} // namespace Engine::Utf8
