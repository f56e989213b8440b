#pragma once

#include "online/AnalyticsEvents.h"
#include "ui/core/Dialog.h"

namespace Gloamrun {

// Plays the video of an offer and reports each step, long after the offer's dialog has closed; a failure also shows
// the ad-error box, and then runs `onFailure`. The close is not heard, since some networks report the reward after
// it: the reward is paid whenever the network reports it. At most one of the two follows.
void ShowOfferVideo(const Analytics::AdOffer& offer, Callback<> onReward, Callback<> onFailure = {});

// Offers something for watching a video. Its template includes "Shared/AdOffer".
class AdOfferDialog : public Dialog {
public:
    Handle<Button> Refuse;
    Handle<Button> Play;
    FIELDS(Refuse, Play)

    // The player has answered, either way.
    Signal<> OnClickButton;

protected:
    // When it gives false, the dialog stays open.
    virtual bool CanPlay() const { return true; }
    virtual Analytics::AdOffer Offer() const = 0;
    // What pays the reward. It must not need the dialog.
    virtual Callback<> Reward() const = 0;

private:
    void OnOpen() override;
    void Answer();
};

} // namespace Gloamrun
