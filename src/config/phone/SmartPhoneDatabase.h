#pragma once

#include "config/ConfigRecord.h"

namespace Gloamrun {

NAMED_ENUM(ApplicationType, None, Vizar, DailyQuest, TessikComic, LeaderBoard, Achievement, Wallet, Credits, Store,
           CloudSave);

struct ApplicationConfig {
    Asset<Sprite> Icon;
    std::string Name;
    ApplicationType Type{};
    // The app's page.
    AssetRef<Template> Prefab;
    FIELDS(Icon, Name, Type, Prefab)
};

struct SmartPhoneDatabase : Record {
    // In the order of the desktop.
    std::vector<ApplicationConfig> ApplicationConfigs;
    FIELDS(ApplicationConfigs)
};

} // namespace Gloamrun
