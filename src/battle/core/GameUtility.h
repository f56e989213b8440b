#pragma once

#include "config/Constant.h"

namespace Gloamrun::GameUtility {

constexpr bool IsPlayerEnemy(int teamId)
{
    return teamId == Constant::HumanTeamId || teamId == Constant::Human2TeamId;
}

} // namespace Gloamrun::GameUtility
