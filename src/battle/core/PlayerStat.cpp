/*
 * Checks that a `UserData` instance exists before asking it for the stat.
 */
#include "battle/core/PlayerStat.h"

#include "player/UserData.h"

namespace Gloamrun {

float PlayerStat(StatType stat)
{
    return UserData::HasInstance() ? UserData::Instance().GetStatValue(stat) : 0;
}

} // namespace Gloamrun
