/*
 * Decides whether an achievement's condition holds and turns that into its status. `Check` has the
 * steps common to all, while the three kinds supply the condition, the progress text and the event
 * to listen to, each reading the player's data afresh.
 */
#include "player/progress/AchievementBase.h"

#include "config/ConfigComponent.h"
#include "config/phone/AchievementDatabase.h"
#include "engine/core/Lists.h"
#include "framework/localization/Localize.h"
#include "game/Game.h"
#include "game/ResourceComponent.h"
#include "player/UserData.h"

namespace Gloamrun {

const AchievementConfigBase* AchievementBase::FindConfig() const
{
    if (Type == AchievementType::Collection)
        return Game::Config->Get<CollectionDatabase>()->FindAchievementConfigBase(Guid);
    return Game::Config->Get<AchievementDatabase>()->FindAchievementConfigBase(Guid);
}

Asset<Sprite> AchievementBase::GetIcon() const
{
    return Game::Resource->GetTrophySprite(TrophyType);
}

std::string AchievementBase::GetName() const
{
    const AchievementConfigBase* config = FindConfig();
    return config ? Localize(config->Title) : "";
}

bool AchievementBase::Check()
{
    if (!IsConditionMet()) {
        Status = AchievementStatus::NotComplete;
        return false;
    }
    // Keeps completion from being reported twice: with 10 required, a count of 10 gives true once,
    // and 11 after it gives false.
    if (Status != AchievementStatus::NotComplete)
        return false;
    Status = AchievementStatus::Complete;
    return true;
}

std::string CountAchievement::GetProgressDesc() const
{
    // The count isn't capped, so it can read "12/10".
    return Format("{0}/{1}", UserData::Instance().AnalyzeData.GetInt(CountQuestType), RequireCount);
}

void CountAchievement::SetValueCallback(Callback<> onChanged) const
{
    // The condition reads the counter itself, so the new value isn't needed. Passing on the owner
    // ties the listener to its lifetime.
    UserData::Instance().AnalyzeData.AddModifyEvent(CountQuestType,
                                                    Callback<const int&>(onChanged.GetOwner(), onChanged));
}

bool CountAchievement::IsConditionMet() const
{
    return UserData::Instance().AnalyzeData.GetInt(CountQuestType) >= RequireCount;
}

std::string KeyAchievement::GetProgressDesc() const
{
    // Follows the status rather than the flag, so the text changes only once `Check` has run.
    return Status == AchievementStatus::NotComplete ? "0/1" : "1/1";
}

void KeyAchievement::SetValueCallback(Callback<> onChanged) const
{
    UserData::Instance().AnalyzeData.AddModifyEvent(Key, Callback<const bool&>(onChanged.GetOwner(), onChanged));
}

bool KeyAchievement::IsConditionMet() const
{
    return UserData::Instance().AnalyzeData.GetBool(Key);
}

int ItemAchievement::GetFitCount() const
{
    // Each owned item strikes one id off this copy, so an id listed twice needs two items. With 4,
    // 4 and 7 wanted and one 4 and one 7 owned, one id is left and the result is 2.
    std::vector<int> missing = ItemIds;
    for (const auto& item : UserData::Instance().Item)
        RemoveFirst(missing, item->Id);
    return static_cast<int>(ItemIds.size() - missing.size());
}

std::string ItemAchievement::GetProgressDesc() const
{
    return Format("{0}/{1}", GetFitCount(), static_cast<int>(ItemIds.size()));
}

void ItemAchievement::SetValueCallback(Callback<> onChanged) const
{
    UserData::Instance().OnGetItem.Add(onChanged.GetOwner(), onChanged);
}

bool ItemAchievement::IsConditionMet() const
{
    // An empty list is met at once, as 0 of 0.
    return GetFitCount() == std::ssize(ItemIds);
}

} // namespace Gloamrun
