#pragma once

#include "engine/gfx/Glyphs.h"

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// All that decides where the characters of a text go, apart from the width that they may take.
struct TextFormat {
    FontFace Face = FontFace::Text;
    float Size = 36;
    float Scale = 1; // Multiplies every size, also those from tags.
    float LineSpacing = 1;
    float Align = 0; // 0 left, 0.5 centred, 1 right.
    bool Bold = false;
    bool Italic = false;
    bool RichText = true;

    bool operator==(const TextFormat&) const = default;
};

// A text broken into lines. Its block has the top left corner at the origin and lies to the right and below.
class TextLayout {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    TextLayout() = default;

    // Lines break at spaces, after hyphens and between Chinese characters; a word wider than `width` is cut.
    TextLayout(std::string_view text, const TextFormat& format, float width = Unlimited);

    Vec2 Size() const { return m_Size; }
    int LineCount() const { return m_LineCount; }
    bool HasCutWord() const { return m_HasCutWord; }

    // The visible characters. Those that no tag colours have the colour last given to `SetColor`.
    const std::vector<PlacedGlyph>& Glyphs() const { return m_Glyphs; }
    void SetColor(Color color);

    // Where a caret stands before each character and after the last, at the middle of its line.
    const std::vector<Vec2>& Carets() const { return m_Carets; }

    // How many layouts were made so far. An unchanged screen makes none.
    static int64_t Made();

private:
    Vec2 m_Size{};
    int m_LineCount = 0;
    bool m_HasCutWord = false;
    std::vector<PlacedGlyph> m_Glyphs;
    std::vector<bool> m_HasOwnColor;
    std::vector<Vec2> m_Carets;
};

} // namespace Engine
