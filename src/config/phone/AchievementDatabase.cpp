/*
 * Turns achievement configs into the objects that track the player's progress, and finds configs
 * by guid. Each `Convert` gets the shared part from `MakeAchievement` and adds what its own kind
 * watches. Titles, descriptions and rewards are not copied; they stay in the config, which the
 * guid leads back to.
 */
#include "config/phone/AchievementDatabase.h"

#include "config/AuthoringAids.h"
#include "config/ConfigDatabase.h"
#include "config/Lookup.h"
#include "config/store/ItemDatabase.h"
#include "player/progress/AchievementBase.h"

namespace Gloamrun {

namespace {

// Returns the concrete kind rather than the base, so that the caller can still fill in the kind's
// own fields.
template <class Kind>
std::shared_ptr<Kind> MakeAchievement(const AchievementConfigBase& config, AchievementType type)
{
    const auto achievement = std::make_shared<Kind>();
    achievement->Guid = config.Guid;
    achievement->Hide = config.Hide;
    achievement->TrophyType = config.TrophyType;
    // The type comes from the caller because the config does not hold it: it depends on which
    // database the config belongs to.
    achievement->Type = type;
    return achievement;
}

} // namespace

std::shared_ptr<AchievementBase> CountAchievementConfig::Convert(AchievementType type) const
{
    const auto achievement = MakeAchievement<CountAchievement>(*this, type);
    achievement->CountQuestType = CountQuestType;
    achievement->RequireCount = RequireCount;
    return achievement;
}

std::shared_ptr<AchievementBase> KeyAchievementConfig::Convert(AchievementType type) const
{
    const auto achievement = MakeAchievement<KeyAchievement>(*this, type);
    achievement->Key = Key;
    return achievement;
}

std::shared_ptr<AchievementBase> ItemAchievementConfig::Convert(AchievementType type) const
{
    const auto achievement = MakeAchievement<ItemAchievement>(*this, type);
    // A copy, so the achievement does not depend on the config's list afterwards.
    achievement->ItemIds = ItemIds;
    return achievement;
}

// Gives an empty list when the item database cannot be loaded.
std::vector<std::pair<std::string, int>> ItemAchievementConfig::GetItemList()
{
    std::vector<std::pair<std::string, int>> items;
    if (const ItemDatabase* database = ConfigDatabase::Load<ItemDatabase>()) {
        for (const auto& item : database->ItemConfigs)
            items.emplace_back(item->Name, item->Id);
    }
    return items;
}

// Lookups and `MakeAchievement` identify an achievement by its guid alone, so two entries must not
// share one.
void AchievementDatabase::OnAchievementConfigBasesChanged()
{
    ResetRepeatId(AchievementConfigBases, &AchievementConfigBase::Guid);
}

void CollectionDatabase::OnAchievementConfigBasesChanged()
{
    ResetRepeatId(CollectionConfigBases, &AchievementConfigBase::Guid);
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
