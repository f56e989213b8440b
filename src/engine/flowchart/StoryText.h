#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {

// A mark of the writers' own, such as {loud} and {/loud}. It applies to all story text while it is enabled.
class TextTag : public Component {
public:
    std::string Start;
    std::string StartReplacement;
    std::string End;
    std::string EndReplacement;
    FIELDS(Start, StartReplacement, End, EndReplacement)
};

namespace StoryText {

using Translate = std::function<std::string(const std::string&)>;

// Until the game installs its lookup, a key is its own text.
void SetLookup(Translate lookup);
std::string Lookup(const std::string& key);

// While `held` says so, a story waits before it shows a line, a question or a note, and a cut-scene keeps its words
// back: the game holds them while its cover hides the screen. Nothing is held once `owner` has gone.
void HoldWordsWhile(Owner owner, std::function<bool()> held);
bool AreWordsHeld();

// Replaces the enabled `TextTag`s, fills each {$Name} with `variable(Name)`, and turns all other braces into the angle
// brackets of rich text.
std::string ToRichText(std::string text, const Translate& variable);

} // namespace StoryText

} // namespace Engine
