/*
 * Turns story keys into rich text and tells whether the game holds words back. The lookup and the
 * hold are shared by all stories, and setting one replaces the last. `ToRichText` swaps the tags
 * first, so their replacements may themselves contain variables and braces.
 */
#include "engine/flowchart/StoryText.h"

#include "engine/scene/Binding.h"

namespace Engine {
namespace {

constexpr std::string_view VariableStart = "{$";

StoryText::Translate s_Lookup;
Owner s_HoldOwner;
std::function<bool()> s_Hold;

void ReplaceAll(std::string& text, const std::string& symbol, const std::string& replacement)
{
    // An empty symbol is found at every position, and the loop below would not end.
    if (symbol.empty())
        return;
    // The search resumes behind the replacement, which may therefore contain the symbol itself.
    for (size_t at = text.find(symbol); at != text.npos; at = text.find(symbol, at + replacement.size()))
        text.replace(at, symbol.size(), replacement);
}

void ReplaceTags(std::string& text)
{
    for (const TextTag* tag : SceneObject::FindAllOfType<TextTag>()) {
        if (!tag->IsRunning())
            continue;
        ReplaceAll(text, tag->Start, tag->StartReplacement);
        // An empty `EndReplacement` leaves the end mark in the text, while an empty
        // `StartReplacement` removes the start mark.
        if (!tag->EndReplacement.empty())
            ReplaceAll(text, tag->End, tag->EndReplacement);
    }
}

} // namespace

REGISTER_TYPES(TextTag);

void StoryText::SetLookup(Translate lookup)
{
    s_Lookup = std::move(lookup);
}

std::string StoryText::Lookup(const std::string& key)
{
    return s_Lookup ? s_Lookup(key) : key;
}

void StoryText::HoldWordsWhile(Owner owner, std::function<bool()> held)
{
    s_HoldOwner = owner;
    s_Hold = std::move(held);
}

bool StoryText::AreWordsHeld()
{
    // The owner is checked before `s_Hold` is called, since the function may use it.
    return s_Hold && s_HoldOwner.IsAlive() && s_Hold();
}

// One pass, so that braces in a variable's value, such as a player's name, stay as they are.
std::string StoryText::ToRichText(std::string text, const Translate& variable)
{
    ReplaceTags(text);
    std::string rich;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool isVariable = text.compare(at, VariableStart.size(), VariableStart) == 0;
        // In "Hi {$Name}!" `at` is 3 and `end` 9, so the name is the 4 characters from 5, and the
        // walk goes on at "!". Without a closing brace, "{$" becomes "<$".
        if (const size_t end = isVariable ? text.find('}', at) : text.npos; end != text.npos) {
            const size_t name = at + VariableStart.size();
            rich += variable(text.substr(name, end - name));
            at = end;
        } else {
            rich += text[at] == '{' ? '<' : text[at] == '}' ? '>' : text[at];
        }
    }
    return rich;
}

} // namespace Engine
