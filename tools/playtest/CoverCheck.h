#pragma once

#include <optional>
#include <string>

namespace Playtest {

// What a frame must not show while the loading cover is closed or opening: a story's words, a line, a question, a note,
// a subtitle or a bubble. They would show through the cover's gaps, and be half said by the time it has opened.
std::optional<std::string> FindWordsUnderCover();

} // namespace Playtest
