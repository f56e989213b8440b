#pragma once

#include "config/AchievementType.h"
#include "config/ConfigRecord.h"
#include "config/GoalReward.h"

namespace Gloamrun {

struct AchievementBase;

struct AchievementConfigBase : Record {
    std::string Guid;
    std::string Title;
    std::string Desc;
    bool Hide = false;
    AchievementTrophyType TrophyType{};
    std::vector<GoalReward> RewardList;
    FIELDS(Guid, Title, Desc, Hide, TrophyType, RewardList)

    virtual std::shared_ptr<AchievementBase> Convert(AchievementType type) const = 0;
};

// Watches one of the player's counters.
struct CountAchievementConfig : AchievementConfigBase {
    std::string CountQuestType;
    int RequireCount = 0;
    FIELDS_AFTER(AchievementConfigBase, CountQuestType, RequireCount)

    std::shared_ptr<AchievementBase> Convert(AchievementType type) const override;
};

// Watches one of the player's flags.
struct KeyAchievementConfig : AchievementConfigBase {
    std::string Key;
    FIELDS_AFTER(AchievementConfigBase, Key)

    std::shared_ptr<AchievementBase> Convert(AchievementType type) const override;
};

// Earned by owning all the items.
struct ItemAchievementConfig : AchievementConfigBase {
    std::vector<int> ItemIds;
    FIELDS_AFTER(AchievementConfigBase, ItemIds)

    std::shared_ptr<AchievementBase> Convert(AchievementType type) const override;

    // The items to choose from, by name and id.
    static std::vector<std::pair<std::string, int>> GetItemList();
};

// The achievements of the type `MemorialDay`.
struct AchievementDatabase : Record {
    std::vector<std::shared_ptr<AchievementConfigBase>> AchievementConfigBases;
    FIELDS(AchievementConfigBases)

    const AchievementConfigBase* FindAchievementConfigBase(const std::string& guid) const;
    void OnAchievementConfigBasesChanged();
};

// Those of the type `Collection`.
struct CollectionDatabase : Record {
    std::vector<std::shared_ptr<AchievementConfigBase>> CollectionConfigBases;
    FIELDS(CollectionConfigBases)

    const AchievementConfigBase* FindAchievementConfigBase(const std::string& guid) const;
    void OnAchievementConfigBasesChanged();
};

} // namespace Gloamrun
