#pragma once

#include "config/ConfigRecord.h"
#include "config/GoalReward.h"
#include "framework/core/SerializedDatabase.h"

namespace Gloamrun {

struct QuestBase;

struct QuestConfigBase : Record {
    std::string Guid;
    std::string Title;
    std::string Desc;
    // From 1 to 5. It is also the honour that the quest earns.
    int Difficult = 0;
    // The GUIDs of the reward sets of which a claim gets one.
    std::vector<std::string> RewardList;
    FIELDS(Guid, Title, Desc, Difficult, RewardList)

    // A fresh quest, whose group GUID the caller sets.
    virtual std::shared_ptr<QuestBase> Convert() const = 0;

    // The reward sets to choose from, by label and GUID.
    static std::vector<std::pair<std::string, std::string>> GetQuestRewardList();
};

// Done when the amounts reported under a name add up.
struct CountQuestConfig : QuestConfigBase {
    std::string CountQuestType;
    int RequireCount = 0;
    FIELDS_AFTER(QuestConfigBase, CountQuestType, RequireCount)

    std::shared_ptr<QuestBase> Convert() const override;
};

// Done when its key is reported.
struct KeyQuestConfig : QuestConfigBase {
    std::string Key;
    FIELDS_AFTER(QuestConfigBase, Key)

    std::shared_ptr<QuestBase> Convert() const override;
};

struct QuestGroupConfig {
    std::string Guid;
    std::string Label;
    std::vector<std::shared_ptr<QuestConfigBase>> QuestConfigs;
    FIELDS(Guid, Label, QuestConfigs)

    void OnQuestConfigsChanged();
};

struct QuestRewardConfig {
    std::string Guid;
    std::string Label;
    std::vector<GoalReward> GoalRewards;
    FIELDS(Guid, Label, GoalRewards)
};

// The first group holds the quest that is done when the day's others are; five of the rest give one quest each.
struct QuestDatabase : SerializedListDatabase<QuestGroupConfig> {
    std::vector<QuestRewardConfig> QuestRewardConfigs;
    FIELDS_AFTER(SerializedListDatabase, QuestRewardConfigs)

    const QuestConfigBase* FindQuestConfigBase(const std::string& groupGuid, const std::string& guid) const;
    const QuestRewardConfig* FindQuestRewardConfig(const std::string& guid) const;

    // What the authoring tools do when the lists change.
    void OnQuestRewardConfigsValueChanged();
    void OnAddNewObject(QuestGroupConfig& group);
    QuestRewardConfig& CustomAddReward();
};

} // namespace Gloamrun
