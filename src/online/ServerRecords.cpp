/*
 * Tells by network time whether a leaderboard is outside its period, before the first day as well
 * as after the last.
 */
#include "online/ServerRecords.h"

#include "game/Game.h"
#include "online/ServerComponent.h"

namespace Gloamrun {

bool LeaderBoardType::IsExpired() const
{
    const DateTime now = Game::Server->NetworkTime();
    const auto firstDay = StartTime == NoLimit ? DateTime{} : DateTime::Parse(StartTime, ServerDatePattern);
    const auto lastDay = EndTime == NoLimit ? now : DateTime::Parse(EndTime, ServerDatePattern);
    // The last day counts whole: an end on the 5th holds until midnight opens the 6th. The strict
    // `*firstDay < now` fails for an unknown time, which equals the default date.
    return !(firstDay && lastDay && *firstDay < now && now < lastDay->AddDays(1));
}

} // namespace Gloamrun
