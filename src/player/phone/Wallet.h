#pragma once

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
    FIELDS(LastDay, LastAttendanceTime, HasCompleteBeginnerAttendance, CanClaimAttendanceReward)

    int NotificationCount() const override { return CanClaimAttendanceReward ? 1 : 0; }
    // Does nothing until network time is known.
    void UpdateData() override;
    void DebugSubDay() { LastAttendanceTime = LastAttendanceTime.AddDays(-1); }
};

} // namespace Gloamrun
