#pragma once

#include "engine/data/Record.h"

namespace Gloamrun {

// An item of the television news, as localization keys.
struct NewsConfig {
    std::string Title;
    std::string Type;
    std::string Content;
    // Empty for the usual word.
    std::string ConfirmLabel;
    FIELDS(Title, Type, Content, ConfirmLabel)
};

} // namespace Gloamrun
