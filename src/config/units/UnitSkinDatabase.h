#pragma once

#include "config/ConfigRecord.h"
#include "config/UnitType.h"

namespace Gloamrun {

// Owned from the start, unlocked by the kind's level, or bought.
NAMED_ENUM(SkinGetStyle, InitGet, UnLockGet, ShopGet);

// One look of a unit kind.
struct UnitSkinSpriteConfig {
    int SKinId = 0;
    std::string SkinName;
    std::string Desc;
    Gloamrun::SkinGetStyle SkinGetStyle{};
    int UnLockLevel = -1;
    // The first portrait stands for the unit in lists and slots.
    std::vector<Asset<Sprite>> UnitSprites;
    // Names for `SpriteSheetDatabase::FindAnimator`. Each unit takes one at random.
    std::vector<std::string> SpriteSheetAnimator;
    FIELDS(SKinId, SkinName, Desc, SkinGetStyle, UnLockLevel, UnitSprites, SpriteSheetAnimator)
};

struct UnitSkinDataConfig {
    Gloamrun::UnitType UnitType{};
    int UnitId = 0;
    std::vector<UnitSkinSpriteConfig> UnitSkinSpriteConfigs;
    FIELDS(UnitType, UnitId, UnitSkinSpriteConfigs)

    const UnitSkinSpriteConfig* FindSkinSpriteConfig(int skinId) const;
};

struct UnitSkinDatabase : Record {
    std::vector<UnitSkinDataConfig> ZombieUnitSkinDataConfigs;
    std::vector<UnitSkinDataConfig> HumanUnitSkinDataConfigs;
    FIELDS(ZombieUnitSkinDataConfigs, HumanUnitSkinDataConfigs)

    const UnitSkinDataConfig* FindUnitSkin(int unitId) const;
};

} // namespace Gloamrun
