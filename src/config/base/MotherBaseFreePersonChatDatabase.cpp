/*
 * Finds a resident's chat template by guid. The guid does not tell the style, so every style's
 * list may be searched.
 */
#include "config/base/MotherBaseFreePersonChatDatabase.h"

#include "config/Lookup.h"

namespace Gloamrun {

const AssetRef<Template>* MotherBaseFreePersonChatDatabase::FindGameObject(const std::string& guid) const
{
    for (const auto& [style, chats] : PersonChatLibrary) {
        if (const auto* found = FindBy(chats, &MotherBaseFreePersonChatConfig::Guid, guid))
            return &found->Chat;
    }
    return nullptr;
}

} // namespace Gloamrun
