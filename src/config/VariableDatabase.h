#pragma once

#include "config/BoneType.h"
#include "config/ConfigRecord.h"
#include "config/Emoji.h"
#include "config/StatType.h"

namespace Gloamrun {

// The side of the screen on which a speaker's dialog stands.
NAMED_ENUM(SayDialogDirection, Right, Left);

// Offsets from a unit's feet.
struct BoneDataConfig {
    Vec3 HeadPos{};
    Vec3 LeftHandPos{};
    Vec3 RightHandPos{};
    FIELDS(HeadPos, LeftHandPos, RightHandPos)
};

// The tunable values that belong to no single record.
struct VariableDatabase : Record {
    std::vector<Emoji> IdleEmojis;
    std::vector<Emoji> AfraidEmojis;
    OrderedMap<StatType, float> DefaultStatValue;
    OrderedMap<BoneType, BoneDataConfig> BoneDataConfigs;
    OrderedMap<SayDialogDirection, AssetRef<Template>> SayDialogs;
    AssetRef<Template> NarratorSayDialog;
    AssetRef<Template> MenuDialog;
    FIELDS(IdleEmojis, AfraidEmojis, DefaultStatValue, BoneDataConfigs, SayDialogs, NarratorSayDialog, MenuDialog)
};

} // namespace Gloamrun
