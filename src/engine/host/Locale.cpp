/*
 * Takes the locale from the first environment variable that is set and not empty, in the order of
 * precedence that POSIX gives them.
 */
#include "engine/host/Locale.h"

#include <cstdlib>

namespace Engine {

Locale Locale::Current()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string name = value;
        // "ca@valencia" becomes "ca", with no region.
        name = name.substr(0, name.find_first_of(".@"));
        const size_t separator = name.find('_');
        return {name.substr(0, separator), separator == std::string::npos ? "" : name.substr(separator + 1)};
    }
    return {};
}

} // namespace Engine
