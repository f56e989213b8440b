// What the player earns by waiting, in the game and away from it.

#include "battle/core/TimeSystem.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "meta/ads/OfflineRewardAdDialog.h"
#include "online/AnalyticsEvents.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"

namespace Gloamrun {
namespace {

// The time credited is cut to the first limit and must exceed the second. Three hours away count
// as one hour, six minutes as six, and exactly five minutes earn no offer.
constexpr TimeSpan LongestPaidAbsence{TimeSpan::TicksPerHour};
constexpr TimeSpan LongestUnpaidAbsence{5 * TimeSpan::TicksPerMinute};

} // namespace

void CenterControlComponent::OnFixedStep()
{
    if (!m_IsLaunched || !UserData::HasInstance())
        return;
    UserData& player = UserData::Instance();
    // Income follows the battle clock: at a time scale of 0 nothing is earned, and at 2 each step
    // pays double. Energy flows only while a battle runs, the other two at any time.
    const float seconds = TimeSystem::TimeScale() * Time::FixedStep * TimeSystem::DefaultTimeSpeed;
    if (IsLevelStart)
        player.AddCurrency(CurrencyType::Energy, player.EnergyIncreasePerSecond * seconds);
    player.AddCurrency(CurrencyType::Brain, player.BrainIncreasePerSecond * seconds);
    player.AddCurrency(CurrencyType::Blood, player.BloodIncreasePerSecond * seconds);
}

void CenterControlComponent::OnFocus(bool hasFocus)
{
    if (hasFocus && CanSave && !IsInLevel)
        StartRoutine(this, HandleOfflineReward(std::nullopt));
}

Routine CenterControlComponent::HandleOfflineReward(std::optional<DateTime> since)
{
    UserData& player = UserData::Instance();
    // A default DateTime means that no earlier time is known, so there is no absence to measure.
    if (since.value_or(player.LastSaveTime) == DateTime{} ||
        !player.IsAreaEnabled(MotherBaseAreaSwitchType::LeaderBuilding))
        co_return;
    co_await Until([] { return Game::Server->HasSynchronizeWebTime(); });
    // Checked after the wait, because a level may have begun before the network time arrived.
    if (IsInLevel)
        co_return;

    const DateTime now = Game::Server->NetworkTime();
    const TimeSpan credited = std::min(now - since.value_or(player.LastSaveTime), LongestPaidAbsence);
    // Moved even when the absence is too short to pay, so several short ones do not add up to a
    // reward.
    player.LastSaveTime = now;
    if (credited <= LongestUnpaidAbsence)
        co_return;
    SaveGame();
    OfferOfflineReward(credited);
}

void CenterControlComponent::OfferOfflineReward(TimeSpan credited)
{
    if (!OfflineDialog)
        Dialog::OpenDialog<OfflineRewardAdDialog>(credited, {this, [this](Dialog& dialog) { OfflineDialog = dialog; }});
    Analytics::AdOffer{"养成_离线收益", "养成"}.ButtonShown();
}

} // namespace Gloamrun
