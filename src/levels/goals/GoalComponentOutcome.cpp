#include "levels/goals/GoalComponent.h"

namespace Gloamrun {

// TODO(wire): the lead is writing these.
void GoalComponent::BattleStart() {}
void GoalComponent::BattleSuccess()
{
    m_IsDecided = !m_IsLeaving;
}
void GoalComponent::BattleFailed(const std::string&) {}
void GoalComponent::EndLevel(Callback<>) {}
void GoalComponent::EndLevelAndGoToMotherBase(Callback<>) {}
void GoalComponent::EndLevelAndGoToMap(Callback<>) {}
void GoalComponent::RestartLevel() {}
void GoalComponent::HandleExitVideoAd() {}

} // namespace Gloamrun
