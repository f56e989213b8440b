#pragma once

#include "config/AchievementType.h"
#include "engine/core/Callback.h"
#include "player/progress/IMemorial.h"

namespace Gloamrun {

struct AchievementConfigBase;

NAMED_ENUM(AchievementStatus, NotComplete, Complete, Claim);

// An achievement: a condition on one of the player's tallies, flags or items.
struct AchievementBase : IMemorial {
    std::string Guid;
    bool Hide = false;
    AchievementType Type{};
    AchievementTrophyType TrophyType{};
    AchievementStatus Status{};
    FIELDS_AFTER(IMemorial, Guid, Hide, Type, TrophyType, Status)

    // Null when the configuration no longer has it.
    const AchievementConfigBase* FindConfig() const;
    Asset<Sprite> GetIcon() const override;
    std::string GetName() const override;
    virtual std::string GetProgressDesc() const = 0;

    // Brings the status in line with the condition, even back from `Claim`. True when it has just become complete.
    bool Check();
    // Has `onChanged` called whenever what the condition reads has changed.
    virtual void SetValueCallback(Callback<> onChanged) const = 0;

protected:
    virtual bool IsConditionMet() const = 0;
};

struct CountAchievement : AchievementBase {
    std::string CountQuestType;
    int RequireCount = 0;
    FIELDS_AFTER(AchievementBase, CountQuestType, RequireCount)

    std::string GetProgressDesc() const override;
    void SetValueCallback(Callback<> onChanged) const override;

protected:
    bool IsConditionMet() const override;
};

struct KeyAchievement : AchievementBase {
    std::string Key;
    FIELDS_AFTER(AchievementBase, Key)

    std::string GetProgressDesc() const override;
    void SetValueCallback(Callback<> onChanged) const override;

protected:
    bool IsConditionMet() const override;
};

struct ItemAchievement : AchievementBase {
    std::vector<int> ItemIds;
    FIELDS_AFTER(AchievementBase, ItemIds)

    int GetFitCount() const;
    std::string GetProgressDesc() const override;
    void SetValueCallback(Callback<> onChanged) const override;

protected:
    bool IsConditionMet() const override;
};

} // namespace Gloamrun
