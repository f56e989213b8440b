#pragma once

#include "online/AnalyticsEvents.h"
#include "ui/core/Dialog.h"

namespace Gloamrun {

// Plays the video of an offer and reports each step, long after the offer's dialog has closed; a failure also shows
// the ad-error box. The reward is paid whenever the network reports it. With `onNoReward` given, exactly one of the
// two follows, and a video closed before its reward was reported counts as none.
void ShowOfferVideo(const Analytics::AdOffer& offer, Callback<> onReward, Callback<> onNoReward = {});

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
