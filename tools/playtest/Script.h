#pragma once

#include "Words.h"

#include <filesystem>

namespace Playtest {

struct ScriptLine {
    std::string Place; // "file:line"
    std::string Text;
    Words Step;
};

// The steps of a script, with the fragments that it includes in their places. Fails, naming the line, on a step that
// does not exist, so a slip at the end of a long script shows at once.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);

} // namespace Playtest
