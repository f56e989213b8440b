/*
 * Runs a rewarded-video offer from the player's answer to its outcome. Play first asks CanPlay,
 * then starts the video with the callbacks of the derived dialog and closes the dialog; Refuse
 * only closes it. The outcome arrives later through ShowOfferVideo's own callbacks, which don't
 * touch the dialog.
 */
#include "meta/ads/AdOfferDialog.h"

#include "game/CenterControlComponent.h"
#include "online/AdsComponent.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

void ShowOfferVideo(const Analytics::AdOffer& offer, Callback<> onReward, Callback<> onFailure)
{
    // The reward and error callbacks are copies that share this one flag. Whichever comes first
    // sets it, so an error after a reward still shows its box but no longer runs onFailure.
    const auto isSettled = std::make_shared<bool>(false);
    const auto settle = [isSettled](const Callback<>& outcome) {
        if (!std::exchange(*isSettled, true))
            outcome();
    };
    const auto reward = [=](bool wasPlayed) {
        settle(onReward);
        if (wasPlayed)
            offer.VideoEnded(true);
    };
    const auto fail = [=] {
        CenterControlComponent::ShowAdErrorDialog();
        offer.VideoEnded(false);
        settle(onFailure);
    };
    Game::Ads->ShowRewardVideo({.OnPlay = {Forever, [offer] { offer.VideoShown(); }},
                                .OnReward = {Forever, reward},
                                .OnError = {Forever, fail}});
    offer.ButtonClicked();
}

void AdOfferDialog::OnOpen()
{
    FadeIn();
    Refuse->OnClick.Add(this, &AdOfferDialog::Answer);
    Play->OnClick.Add(this, [this] {
        if (!CanPlay())
            return;
        // Offer and Reward read the dialog's members, so they are called before Answer disposes of
        // it.
        ShowOfferVideo(Offer(), Reward());
        Answer();
    });
}

void AdOfferDialog::Answer()
{
    // Both buttons lose their handlers first, so that a further tap can't answer a second time or
    // start another video.
    Refuse->OnClick.Clear();
    Play->OnClick.Clear();
    Dispose();
    OnClickButton();
}

} // namespace Gloamrun
