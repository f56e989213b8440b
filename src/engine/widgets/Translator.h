#pragma once

#include <functional>
#include <string>

namespace Engine {

// Where labels that name a key get their text. The game's localization plugs in here; until then a key is its own text.
class Translator {
public:
    using Lookup = std::function<std::string(const std::string& key)>;

    static std::string Translate(const std::string& key);

    // Makes every label that names a key ask again; call it for each change of language.
    static void SetLookup(Lookup lookup);
};

} // namespace Engine
