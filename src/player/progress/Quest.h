#pragma once

#include "config/GoalReward.h"

namespace Gloamrun {

struct QuestConfigBase;

NAMED_ENUM(QuestStatus, NotComplete, Complete, Claim);

// One of the day's quests.
struct QuestBase : Record {
    std::string GroupGuid;
    std::string Guid;
    int Difficult = 0;
    QuestStatus Status{};
    // It pays half as much again, and inspiration.
    bool IsGrandPrize = false;
    bool IsAllCompleteQuest = false;
    // What the claim paid.
    std::vector<GoalReward> QuestRewards;
    KeptFields Kept;
    FIELDS(GroupGuid, Guid, Difficult, Status, IsGrandPrize, IsAllCompleteQuest, QuestRewards, Kept)

    // Something happened; a thing that is counted comes with its amount.
    virtual void Event(const std::string& key, std::optional<int> amount) = 0;
    virtual std::string GetProgressDesc() const = 0;

    // Null when the configuration no longer has it.
    const QuestConfigBase* FindConfig() const;
    void InitGrandPrize();
    // Marks a complete quest as claimed, draws its rewards and gives them for the caller to pay.
    std::vector<GoalReward> Claim();
};

struct CountQuest : QuestBase {
    std::string CountQuestType;
    int Count = 0;
    int RequireCount = 0;
    FIELDS_AFTER(QuestBase, CountQuestType, Count, RequireCount)

    void Event(const std::string& key, std::optional<int> amount) override;
    std::string GetProgressDesc() const override;
};

struct KeyQuest : QuestBase {
    std::string Key;
    FIELDS_AFTER(QuestBase, Key)

    void Event(const std::string& key, std::optional<int> amount) override;
    std::string GetProgressDesc() const override;
};

} // namespace Gloamrun
