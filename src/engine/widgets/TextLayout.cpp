/*
 * Lays a text out in three passes: it measures the characters, breaks them into lines, then places
 * glyphs and carets from the top line down. Lines are index ranges over the measured characters,
 * so blanks and line feeds keep a caret though they draw nothing. The widest line must be known
 * before placing starts, because alignment shifts each line within that width.
 */
#include "engine/widgets/TextLayout.h"

#include "engine/widgets/RichText.h"

namespace Engine {
namespace {

// Every typeface gets the same line, with its capitals in the middle, so a text sits alike in all languages.
constexpr float LineHeight = 1.2f;
// Absorbs rounding, so a text given exactly its own measured width does not break.
constexpr float WidthTolerance = 0.01f;
constexpr std::u32string_view NeverFirstInLine = U",.!?:;)]}%，。、！？：；）》」』】”’…％～";
constexpr std::u32string_view NeverLastInLine = U"([{（《「『【“‘";

int64_t g_LayoutsMade = 0;

// The advance also holds the kerning towards the next character.
struct Measured : StyledCharacter {
    const Font* Typeface = nullptr;
    float Advance = 0;
};

struct Line {
    size_t Begin = 0;
    size_t End = 0; // Past the spaces and the line feed that end it.
    bool CutsWord = false;
};

bool IsBlank(char32_t character)
{
    return character == U' ' || character == U'\n' || character == U'\r' || character == U'\t' ||
           character == U'\u3000';
}

// A break may fall on either side of such a character, even beside a Latin letter.
bool IsIdeographic(char32_t character)
{
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    // Comes first, so a space allows a break even before a closing bracket.
    if (IsBlank(before))
        return true;
    // Comes before the ideographic rule, which would otherwise let a full stop begin a line.
    if (NeverFirstInLine.find(after) != std::u32string_view::npos ||
        NeverLastInLine.find(before) != std::u32string_view::npos)
        return false;
    // A hyphen before a digit may be a minus, so "-5" stays whole while "well-known" can break.
    const bool afterHyphen = before == U'-' && (after < U'0' || after > U'9');
    // A path breaks after a folder's name.
    const bool afterSlash = before == U'/' && after != U'/';
    return afterHyphen || afterSlash || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<Measured> Measure(std::string_view text, const TextFormat& format)
{
    std::vector<Measured> measured;
    for (const StyledCharacter& styled :
         ParseRichText(text, {0, format.Size, format.Bold, format.Italic}, format.RichText)) {
        Measured next{styled, &Font::Get(format.Face, styled.Bold)};
        next.Size *= format.Scale;
        if (next.Character == U'\t')
            next.Character = U' ';
        // Control characters such as a line feed keep an advance of 0, and so get no kerning
        // either.
        if (next.Character >= U' ')
            next.Advance = next.Typeface->Advance(next.Character) * next.Size;
        // Kerning is known only once the next character is, so it is added to the previous
        // advance, and only within one typeface.
        if (!measured.empty() && measured.back().Typeface == next.Typeface && next.Advance > 0)
            measured.back().Advance += next.Typeface->Kerning(measured.back().Character, next.Character) * next.Size;
        measured.push_back(next);
    }
    return measured;
}

// Takes at least one character if any is left, however narrow the width, so BreakLines always gets
// ahead. With advances of 10 and a width of 45, "aa bbb" overflows at its second b, with the pen
// at 50, and goes back to the break at index 3: the first line is "aa " with its space.
Line NextLine(const std::vector<Measured>& characters, size_t begin, float width)
{
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t index = begin; index < characters.size(); ++index) {
        const char32_t character = characters[index].Character;
        if (character == U'\n')
            return {begin, index + 1};
        pen += characters[index].Advance;
        // Blanks skip the width check, so spaces at the end of a line hang over the edge instead
        // of wrapping.
        if (index == begin || IsBlank(character))
            continue;
        if (MayBreakBetween(characters[index - 1].Character, character))
            lastBreak = index;
        if (pen > width + WidthTolerance)
            return lastBreak > begin ? Line{begin, lastBreak} : Line{begin, index, true};
    }
    return {begin, characters.size()};
}

std::vector<Line> BreakLines(const std::vector<Measured>& characters, float width)
{
    std::vector<Line> lines{NextLine(characters, 0, width)};
    while (lines.back().End < characters.size())
        lines.push_back(NextLine(characters, lines.back().End, width));
    // A final line feed opens an empty line, where the last caret stands.
    if (!characters.empty() && characters.back().Character == U'\n')
        lines.push_back({characters.size(), characters.size()});
    return lines;
}

float VisibleWidth(std::span<const Measured> line)
{
    float pen = 0;
    float width = 0;
    for (const Measured& character : line) {
        pen += character.Advance;
        // Leaves out trailing blanks, so a right-aligned line ends at its last visible character.
        if (!IsBlank(character.Character))
            width = pen;
    }
    return width;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, float width)
{
    ++g_LayoutsMade;
    const std::vector<Measured> characters = Measure(text, format);
    const std::vector<Line> lines = BreakLines(characters, width);
    const auto charactersOf = [&](Line line) {
        return std::span(characters).subspan(line.Begin, line.End - line.Begin);
    };
    m_LineCount = static_cast<int>(lines.size());
    for (const Line& line : lines) {
        m_Size.x = std::max(m_Size.x, VisibleWidth(charactersOf(line)));
        m_HasCutWord |= line.CutsWord;
    }

    const float capHeight = Font::Get(format.Face).CapHeight();
    float top = 0;
    Vec2 caret{};
    for (const Line& line : lines) {
        // An empty line has no character to give it a height, so it takes the format's size.
        float size = line.Begin == line.End ? format.Size * format.Scale : 0;
        for (const Measured& character : charactersOf(line))
            size = std::max(size, character.Size);
        caret = {(m_Size.x - VisibleWidth(charactersOf(line))) * format.Align, -top - size * LineHeight / 2};
        for (const Measured& character : charactersOf(line)) {
            m_Carets.push_back(caret);
            if (character.Character > U' ' && !IsBlank(character.Character)) {
                // Lowered by the line's largest size rather than the character's own, so mixed
                // sizes share one baseline.
                m_Glyphs.push_back({character.Character, character.Typeface, caret - Vec2{0, size * capHeight / 2},
                                    character.Size, character.Tint.value_or(Color::White()), character.Italic});
                m_HasOwnColor.push_back(character.Tint.has_value());
            }
            caret.x += character.Advance;
        }
        // Spacing counts between lines but not after the last: two lines of size 40 at a spacing
        // of 1.5 are 72 + 48 = 120 high.
        m_Size.y = top + size * LineHeight;
        top += size * LineHeight * format.LineSpacing;
    }
    // Makes one more caret than there are characters, so even an empty text has one.
    m_Carets.push_back(caret);
}

void TextLayout::SetColor(Color color)
{
    for (size_t index = 0; index < m_Glyphs.size(); ++index)
        if (!m_HasOwnColor[index])
            m_Glyphs[index].Tint = color;
}

int64_t TextLayout::Made()
{
    return g_LayoutsMade;
}

} // namespace Engine
