#pragma once

#include "engine/core/Format.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// The text of a key in the current language, with its placeholders left as they are.
std::string Localize(const std::string& key);

// The same with the placeholders filled: `Localize("[CloudSavePanel.UnlockZombie]", count)`.
template <class... Args>
std::string Localize(const std::string& key, const Args&... arguments)
{
    return Format(Localize(key), arguments...);
}

} // namespace QuorvexFramework
