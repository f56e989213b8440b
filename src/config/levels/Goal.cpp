/*
 * Gives sub-goals and goal results a parameter whose type follows their kind, and formats medal
 * times. On reading, the codec fills the plain fields first, then calls `ResetPara`, then reads
 * "Para" into the alternative chosen there.
 */
#include "config/levels/Goal.h"

#include "config/levels/ParaCodec.h"
#include "engine/core/Format.h"
#include "story/Event.h"

namespace Gloamrun {

void SubGoal::ResetPara()
{
    switch (GoalType) {
    case GoalType::Time:
    case GoalType::KillQuantityTarget:
        // The literal's type picks the alternative: 0 makes an int, `false` below a bool. The
        // reader then parses by that type.
        Para = 0;
        break;
    case GoalType::Protect:
        Para = ProtectGoalPara{};
        break;
    case GoalType::UnitInBuilding:
        Para = false;
        break;
    case GoalType::Hp:
    case GoalType::LightHousePower:
        Para = Condition{};
        break;
    case GoalType::GoalValue:
        Para = KeyCondition{};
        break;
    default:
        Para = std::monostate{};
    }
}

void GoalResult::ResetPara()
{
    switch (ResultType) {
    case GoalResultType::NextGoal:
    case GoalResultType::StopGoal:
        Para = std::string{};
        break;
    case GoalResultType::Reward:
        Para = GoalReward{};
        break;
    case GoalResultType::TriggerEvent:
        Para = EventList{};
        break;
    case GoalResultType::HandleComponent:
        Para = HandleComponent{};
        break;
    case GoalResultType::ControlGoalValue:
        Para = ControlGoalValue{};
        break;
    case GoalResultType::UnlockArea:
        Para = AreaPath{};
        break;
    default:
        Para = std::monostate{};
    }
}

// Fractions of a second are dropped and the seconds padded to two digits: 125.9 becomes 125 and
// shows as 2:05.
std::string MultiStageGoal::GetStageTimeStr() const
{
    constexpr int SecondsPerMinute = 60;
    const int seconds = static_cast<int>(Time);
    return Format("{0:#0}:{1:00}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

} // namespace Gloamrun

DEFINE_PARA_CODEC(Gloamrun::SubGoal)
DEFINE_PARA_CODEC(Gloamrun::GoalResult)
