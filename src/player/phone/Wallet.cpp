#include "player/phone/Wallet.h"

#include "framework/utility/Extension.h"
#include "game/Game.h"
#include "online/ServerComponent.h"

namespace Gloamrun {

void Wallet::UpdateData()
{
    if (!Game::Server->HasSynchronizeWebTime())
        return;
    CanClaimAttendanceReward = Extension::IsYesterday(Game::Server->NetworkTime(), LastAttendanceTime);
    if (CanClaimAttendanceReward && LastDay >= DaysInCycle) {
        HasCompleteBeginnerAttendance = true;
        LastDay = 0;
    }
}

} // namespace Gloamrun
