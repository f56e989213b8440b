/*
 * Writes one row of the goal list from the shared records of a sub-goal and its goal. ProgressText
 * picks the text by the kind of sub-goal, and nullopt means that the kind has no progress. OnInit
 * uses that once to decide which labels show; Refresh then rewrites the texts and starts the
 * strike-through when the sub-goal completes.
 */
#include "ui/hud/GoalHUDItem.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "config/levels/Goal.h"
#include "engine/core/Format.h"
#include "levels/goals/GoalComponent.h"
#include "levels/goals/GoalComponents.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(GoalHUDItem);

namespace {

constexpr float StrikeSeconds = 0.5f;
constexpr int SecondsPerMinute = 60;
constexpr char NoBreakSpace[] = "\u00A0";

std::string CountText(int done, int wanted)
{
    return Localize("[GoalHUDItem.d23273a5ceda99214b6e7b89807a7c00]", done, wanted);
}

std::string KillCountText(const GoalBindData& record)
{
    const int kills = LevelSystem::LevelAnalyzeData ? LevelSystem::LevelAnalyzeData->KillCount : 0;
    // Kills made before the sub-goal began are taken off: 12 in the level with 5 at the start
    // count as 7. The parameter must hold an int, or std::get throws.
    return CountText(kills - record.InitialKillCount, std::get<int>(record.SubGoal->Para));
}

std::string AreaText(const GoalBindData& record)
{
    // The first target that has a GoalArea supplies the numbers, and later ones are not looked at.
    // If none has one, the text is empty.
    for (const EntityGoal& target : record.EntityGoals) {
        if (const GoalArea* area = BattleWorld().Find<GoalArea>(target.Entity))
            return CountText(area->CurrentCount, area->RequireCount);
    }
    return {};
}

std::string CustomValueText(const GoalBindData& record)
{
    const auto* condition = std::get_if<KeyCondition>(&record.SubGoal->Para);
    if (!condition)
        return {};
    // A key that has no value yet shows as 0.
    const float* value = Game::Goal->CustomGoalValues.Find(condition->Key);
    return Format("{0}：{1}{2}", Localize(condition->Label), value ? *value : 0.0f, condition->Symbol);
}

// Nothing for the kinds of sub-goal that have no progress to show.
std::optional<std::string> ProgressText(const GoalBindData& record)
{
    switch (record.SubGoal->GoalType) {
    case GoalType::KillTarget:
    case GoalType::Collect:
    case GoalType::Protect:
        // Counts the destroyed targets for all three kinds, so for Protect the first number is the
        // losses.
        return CountText(static_cast<int>(std::ranges::count(record.EntityGoals, true, &EntityGoal::IsDestroy)),
                         static_cast<int>(record.EntityGoals.size()));
    case GoalType::KillQuantityTarget:
        return KillCountText(record);
    case GoalType::AreaGoal:
        return AreaText(record);
    case GoalType::Hp:
        return Localize("[GoalHUDItem.fab742df9ffc21b4ced107798e4dc078]", FormatValue(record.MeanHealth(), "P0"));
    case GoalType::GoalValue:
        return CustomValueText(record);
    default:
        return std::nullopt;
    }
}

} // namespace

void GoalHUDItem::OnInit()
{
    // An empty text still counts as progress here, so an area row keeps its label even if its area
    // is not found at this moment.
    SetShown(Progress, ProgressText(*Value.GoalBindData).has_value());
    SetShown(Time, Value.RunTimeGoal->TimeGoalData != nullptr);
}

void GoalHUDItem::Refresh()
{
    GoalBindData& record = *Value.GoalBindData;
    const bool isMain = Value.RunTimeGoal->Goal->LevelGoalType == LevelGoalType::Main;
    const std::string prefix = isMain ? Localize("[GoalHUDItem.d8198847b872a1d80404f7e3a584cbd4]")
                                      : Localize("[GoalHUDItem.4efa56364ce76926b8289ae2d07dcaf8]");
    // The no-break space keeps the prefix on the same line as the start of the name.
    Label->SetText(prefix + NoBreakSpace + Localize(record.SubGoal->Name));
    Progress->SetText(ProgressText(record).value_or(""));

    if (const auto& timer = Value.RunTimeGoal->TimeGoalData) {
        // The fraction is dropped and a negative rest becomes 0: 125.9 seconds show as 2 and 5.
        const int seconds = std::max(0, static_cast<int>(timer->RemainTime.CurrentValue));
        Time->SetText(Localize("[GoalHUDItem.dab8376fbcc98244ddb93442d1f7b2bb]", seconds / SecondsPerMinute,
                               seconds % SecondsPerMinute));
    }

    // The order of the two tests matters: the exchange sets the flag, so it may run only once the
    // status is Complete. As the flag then stays set in the record, later refreshes do not restart
    // the line.
    if (record.GoalStatus == GoalStatus::Complete && !std::exchange(record.ShowCompleteLine, true)) {
        CompleteLine->SetFill(0);
        Tweens::Fill(CompleteLine, 1, StrikeSeconds);
    }
}

} // namespace Gloamrun
