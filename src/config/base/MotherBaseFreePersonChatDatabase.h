#pragma once

#include "config/ChatPersonStyle.h"
#include "config/ConfigRecord.h"

namespace Gloamrun {

struct MotherBaseFreePersonChatConfig {
    std::string Guid;
    AssetRef<Template> Chat;
    FIELDS(Guid, Chat)
};

// What the residents of the base say when they are tapped.
struct MotherBaseFreePersonChatDatabase : Record {
    OrderedMap<ChatPersonStyle, std::vector<MotherBaseFreePersonChatConfig>> PersonChatLibrary;
    FIELDS(PersonChatLibrary)

    const AssetRef<Template>* FindGameObject(const std::string& guid) const;
};

} // namespace Gloamrun
