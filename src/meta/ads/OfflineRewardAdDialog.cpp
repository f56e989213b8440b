#include "meta/ads/OfflineRewardAdDialog.h"

#include "meta/ads/AdOfferDialog.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"
#include "ui/hud/PopUpRewardTip.h"
#include "ui/items/RewardItemSlot.h"

namespace Gloamrun {

REGISTER_TYPES(OfflineRewardAdDialog);

namespace {

constexpr double BloodPerMinute = 25;
constexpr double BrainPerMinute = 5;
constexpr double MoneyPerMinute = 1;
constexpr int VideoFactor = 2;
constexpr float SecondsBeforeFading = 0.5f;
constexpr float FadeSeconds = 0.2f;

} // namespace

std::array<CurrencyReward, 3> OfflineRewardAdDialog::Earnings(TimeSpan timeAway)
{
    const auto earned = [&](CurrencyType currency, double perMinute) {
        return CurrencyReward{currency, static_cast<int64_t>(timeAway.TotalMinutes() * perMinute)};
    };
    return {earned(CurrencyType::Blood, BloodPerMinute), earned(CurrencyType::Brain, BrainPerMinute),
            earned(CurrencyType::Money, MoneyPerMinute)};
}

void OfflineRewardAdDialog::Init(TimeSpan timeAway)
{
    OfflineTime->SetText(timeAway.ToString("hh\\:mm\\:ss"));
    m_Earnings = Earnings(timeAway);
    for (const CurrencyReward& earned : m_Earnings)
        Make<RewardItemSlot>(RewardSlot, RewardSlotRoot).Init(GoalReward::GetGoalReward(earned.Type, earned.Count));

    Claim->OnClick.Add(this, [this] {
        OnClickButton();
        Payment(1)();
        Hide();
    });
    // A video that cannot be shown costs only the doubling: the absence has been stamped as paid, so losing the
    // earnings to a network's failure would lose them for good. One that the player closes early pays nothing.
    DoubleClaim->OnClick.Add(this, [this] {
        ShowOfferVideo({"养成_离线收益", "养成"}, Payment(VideoFactor), Payment(1));
        OnClickButton();
        Hide();
    });
}

Callback<> OfflineRewardAdDialog::Payment(int factor) const
{
    return {Forever, [earnings = m_Earnings, slots = RewardSlotRoot, factor] {
                for (int i = 0; i < std::ssize(earnings); ++i)
                    PopUpRewardTip::CreateTip(slots ? slots->Child(i) : Game::MainHUD()->Object(), earnings[i].Type,
                                              earnings[i].Count * factor);
            }};
}

void OfflineRewardAdDialog::Hide()
{
    Dialog::Hide();
    // Either claim ends the offer: the other one, still tappable while the dialog fades, would pay the absence twice.
    Claim->SetInteractable(false);
    DoubleClaim->SetInteractable(false);
    Tweens::Fade(Object().GetOrAdd<WidgetGroup>(), 0, FadeSeconds)
        .Delayed(SecondsBeforeFading)
        .OnStart(this, [] { PlayUISound(AudioEnum::UISound_PaperDialogShow); })
        .OnEnd(this, &OfflineRewardAdDialog::Dispose);
}

} // namespace Gloamrun
