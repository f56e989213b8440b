#pragma once

#include "config/store/AttendanceRewardConfig.h"
#include "config/store/ProductConfig.h"

namespace Gloamrun {

struct WalletDatabase : Record {
    // The days of the first week of attendance, and those of every later one.
    std::vector<AttendanceRewardConfig> BeginnerAttendanceRewardConfigs;
    std::vector<AttendanceRewardConfig> LoopAttendanceRewardConfigs;
    std::vector<GeneralProductConfig> ExchangeCoins;
    std::vector<PurchaseConfig> PurchaseConfigs;
    FIELDS(BeginnerAttendanceRewardConfigs, LoopAttendanceRewardConfigs, ExchangeCoins, PurchaseConfigs)
};

} // namespace Gloamrun
