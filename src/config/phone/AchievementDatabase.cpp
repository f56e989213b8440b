#include "config/phone/AchievementDatabase.h"

#include "config/Lookup.h"

namespace Gloamrun {

std::shared_ptr<AchievementBase> CountAchievementConfig::Convert(AchievementType) const
{
    // TODO(wire): a CountAchievement of the type with Guid, TrophyType, CountQuestType and RequireCount.
    return nullptr;
}

std::shared_ptr<AchievementBase> KeyAchievementConfig::Convert(AchievementType) const
{
    // TODO(wire): a KeyAchievement of the type with Guid, TrophyType and Key.
    return nullptr;
}

std::shared_ptr<AchievementBase> ItemAchievementConfig::Convert(AchievementType) const
{
    // TODO(wire): an ItemAchievement of the type with Guid, TrophyType and ItemIds.
    return nullptr;
}

const AchievementConfigBase* AchievementDatabase::FindAchievementConfigBase(const std::string& guid) const
{
    return FindBy(AchievementConfigBases, &AchievementConfigBase::Guid, guid);
}

const AchievementConfigBase* CollectionDatabase::FindAchievementConfigBase(const std::string& guid) const
{
    return FindBy(CollectionConfigBases, &AchievementConfigBase::Guid, guid);
}

} // namespace Gloamrun
