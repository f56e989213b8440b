/*
 * Passes keys through one replaceable lookup function, and a key comes back unchanged while none
 * is set.
 */
#include "engine/widgets/Translator.h"

#include "engine/widgets/Label.h"

namespace Engine {
namespace {

Translator::Lookup& CurrentLookup()
{
    // Never destroyed, so it stays usable while other static objects are torn down.
    static auto& lookup = *new Translator::Lookup;
    return lookup;
}

} // namespace

std::string Translator::Translate(const std::string& key)
{
    return CurrentLookup() ? CurrentLookup()(key) : key;
}

void Translator::SetLookup(Lookup lookup)
{
    // Stored before the labels ask again, or they would get the old texts.
    CurrentLookup() = std::move(lookup);
    for (const SceneObject* root : SceneObject::Roots()) {
        for (Label* label : root->GetAllInChildren<Label>())
            label->Retranslate();
    }
}

} // namespace Engine
