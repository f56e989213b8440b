/*
 * Describes how the reward of one attendance day is shown and what it grants.
 */
#pragma once

#include "config/ConfigRecord.h"
#include "config/GoalReward.h"

namespace Gloamrun {

// The reward of one day.
struct AttendanceRewardConfig {
    Asset<Sprite> Icon;
    std::string Name;
    float IconScale = 1;
    std::string Desc;
    bool IsSpecial = false;
    // A day can grant several rewards, or none.
    std::vector<GoalReward> GoalRewards;
    FIELDS(Icon, Name, IconScale, Desc, IsSpecial, GoalRewards)
};

} // namespace Gloamrun
