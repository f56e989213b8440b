/*
 * Gives the player a fresh set of daily counters when the synchronized network time shows that a
 * new day has begun.
 */
#include "player/world/DailyReset.h"

#include "framework/utility/Extension.h"
#include "game/Game.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

constexpr double SecondsBetweenChecks = 2;

} // namespace

Routine DailyReset::TimeCheck()
{
    for (;;) {
        // Fetched again on every pass, because the player's data may be replaced during the wait.
        DailyReset& daily = UserData::Instance().UserWorld.DailyReset;
        const DateTime now = Game::Server->NetworkTime();
        if (Game::Server->HasSynchronizeWebTime() && Extension::IsYesterday(now, daily.LastResetTime)) {
            daily.Reset();
            daily.LastResetTime = now;
        }
        co_await Seconds(SecondsBetweenChecks);
    }
}

// Fields not named here fall back to their defaults; LastResetTime survives until the caller moves
// it on.
void DailyReset::Reset()
{
    *this = {.LastResetTime = LastResetTime, .RemainFreeDiamondClaimCount = FreeDiamondClaimsPerDay};
}

} // namespace Gloamrun
