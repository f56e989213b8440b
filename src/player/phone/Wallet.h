#pragma once

#include "config/store/AttendanceRewardConfig.h"
#include "engine/core/DateTime.h"
#include "engine/data/Record.h"
#include "player/IApplicationData.h"

namespace Gloamrun {

// The state of the reward for coming back each day.
struct Wallet final : IApplicationData {
    static constexpr int DaysInCycle = 7;

    // The rewards claimed in this cycle.
    int LastDay = 0;
    DateTime LastAttendanceTime;
    bool HasCompleteBeginnerAttendance = false;
    bool CanClaimAttendanceReward = false;
    KeptFields Kept;
    FIELDS(LastDay, LastAttendanceTime, HasCompleteBeginnerAttendance, CanClaimAttendanceReward, Kept)

    int NotificationCount() const override { return CanClaimAttendanceReward ? 1 : 0; }
    // Does nothing until network time is known.
    void UpdateData() override;
    void DebugSubDay() { LastAttendanceTime = LastAttendanceTime.AddDays(-1); }

    // The next day of the cycle, once on each calendar day of network time.
    bool IsClaimable(int day) const;
    // Pays the day's rewards and saves; false when the day is not claimable now.
    bool ClaimAttendance(int day, const AttendanceRewardConfig& config);
    // The list of the cycle in play.
    const std::vector<AttendanceRewardConfig>& CurrentRewards() const;
};

} // namespace Gloamrun
