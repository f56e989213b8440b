/*
 * Registers the configuration's record types and derives the list of database names from the same
 * registry. REGISTER_TYPES makes each type known, and DatabaseNames then walks RecordType::All()
 * and picks out the databases by the end of their names. No second list is kept by hand, so a new
 * database has to be added to the registration and needs the suffix to be listed.
 */
#include "config/Databases.h"

#include "config/UpgradeDatabase.h"
#include "config/VariableDatabase.h"
#include "config/base/MotherBaseBuildingDatabase.h"
#include "config/base/MotherBaseFreePersonChatDatabase.h"
#include "config/base/SoulFragmentDatabase.h"
#include "config/levels/ChallengeLevelDatabase.h"
#include "config/levels/ChapterDatabase.h"
#include "config/phone/AchievementDatabase.h"
#include "config/phone/BlogDatabase.h"
#include "config/phone/PictorialBookDatabase.h"
#include "config/phone/QuestDatabase.h"
#include "config/phone/SmartPhoneDatabase.h"
#include "config/phone/UserDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/skills/CharacterSkillPara.h"
#include "config/sprites/DOTSParticleDatabase.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "config/store/ItemDatabase.h"
#include "config/store/MarketDatabase.h"
#include "config/store/StoreDatabase.h"
#include "config/store/WalletDatabase.h"
#include "config/units/StaticUnitDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/UnitSkinDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Template.h"
#include "story/Event.h"

namespace Gloamrun {

// All in one file, so that the code that reads the records they share is compiled once.
REGISTER_TYPES(AchievementDatabase, AnimationDatabase, BlogDatabase, ChallengeLevelDatabase, ChapterDatabase,
               CharacterSkillDatabase, CollectionDatabase, DOTSParticleDatabase, ItemDatabase, MarketDatabase,
               MotherBaseBuildingDatabase, MotherBaseFreePersonChatDatabase, PictorialBookDatabase, QuestDatabase,
               SmartPhoneDatabase, SoulFragmentDatabase, SpriteSheetDatabase, StaticUnitDatabase, StoreDatabase,
               UnitDatabase, UnitSkinDatabase, UpgradeDatabase, UserDatabase, VariableDatabase, WalletDatabase,
               WeaponDatabase);

// The item, market, quest and achievement records go into the same registry, but their names end
// in "Config", so DatabaseNames passes them over.
REGISTER_TYPES(ItemConfig, ExpBottleItemConfig, BuildingUpgradeItemConfig, MaterialExchangeItemConfig);
REGISTER_TYPES(MarketGeneralItemConfig, MarketSoulFragmentItemConfig);
REGISTER_TYPES(CountQuestConfig, KeyQuestConfig);
REGISTER_TYPES(CountAchievementConfig, KeyAchievementConfig, ItemAchievementConfig);

// Reads the registry as it stands at the call, and the names come out in its order. The strings
// are copies that belong to the caller.
std::vector<std::string> DatabaseNames()
{
    std::vector<std::string> names;
    for (const RecordType* type : RecordType::All()) {
        // The test looks at the end of the name and minds case: "ItemDatabase" passes,
        // "ItemConfig" does not. A database renamed without the suffix would drop out of the list
        // with no error.
        if (type->Name.ends_with("Database"))
            names.emplace_back(type->Name);
    }
    return names;
}

} // namespace Gloamrun
