#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// A character with the look that the tags around it ask for.
struct StyledCharacter {
    char32_t Character = 0;
    float Size = 0;
    bool Bold = false;
    bool Italic = false;
    std::optional<Color> Tint;
};

// Reads <b>, <i>, <size=40> and <color=#rrggbb[aa] or a name>. Anything else in angle brackets is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const StyledCharacter& plain, bool readTags = true);

} // namespace Engine
