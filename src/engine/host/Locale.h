#pragma once

#include <string>

namespace Engine {

// The player's language as the environment names it: "zh_TW.UTF-8" has the language "zh" and the region "TW".
struct Locale {
    std::string Language;
    std::string Region;

    static Locale Current();
};

} // namespace Engine
