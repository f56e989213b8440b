/*
 * Runs a seven-day cycle of attendance rewards from two stored values: the days claimed so far and
 * the time of the last claim. Nothing changes or can be claimed until network time is known.
 */
#include "player/phone/Wallet.h"

#include "config/ConfigComponent.h"
#include "config/store/WalletDatabase.h"
#include "framework/utility/Extension.h"
#include "game/Game.h"
#include "levels/goals/GoalComponent.h"
#include "online/ServerComponent.h"
#include "player/PlayerEvents.h"

namespace Gloamrun {

void Wallet::UpdateData()
{
    if (!Game::Server->HasSynchronizeWebTime())
        return;
    CanClaimAttendanceReward = Extension::IsYesterday(Game::Server->NetworkTime(), LastAttendanceTime);
    // After the seventh claim the count stays at 7 until the next claim is due, and only then
    // returns to 0. Day 1 can't be claimed before this has run, because `IsClaimable` compares
    // with `LastDay + 1`, which would be 8.
    if (CanClaimAttendanceReward && LastDay >= DaysInCycle) {
        HasCompleteBeginnerAttendance = true;
        LastDay = 0;
    }
}

bool Wallet::IsClaimable(int day) const
{
    return Game::Server->HasSynchronizeWebTime() && LastDay + 1 == day &&
           Extension::IsYesterday(Game::Server->NetworkTime(), LastAttendanceTime);
}

bool Wallet::ClaimAttendance(int day, const AttendanceRewardConfig& config)
{
    if (!IsClaimable(day))
        return false;
    LastDay += 1;
    LastAttendanceTime = Game::Server->NetworkTime();
    for (const GoalReward& reward : config.GoalRewards)
        GoalComponent::InvokeReward(reward);
    PlayerEvents::SaveWanted();
    // Runs after the new time is stored, so that the flag behind the notification reflects this
    // claim.
    UpdateData();
    return true;
}

const std::vector<AttendanceRewardConfig>& Wallet::CurrentRewards() const
{
    const WalletDatabase& wallet = *Game::Config->Get<WalletDatabase>();
    return HasCompleteBeginnerAttendance ? wallet.LoopAttendanceRewardConfigs : wallet.BeginnerAttendanceRewardConfigs;
}

} // namespace Gloamrun
