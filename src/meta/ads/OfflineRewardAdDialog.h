#pragma once

#include "config/GoalReward.h"
#include "engine/core/DateTime.h"
#include "ui/core/Dialog.h"

namespace Gloamrun {

// Pays what the base has made while the player was away, or twice that for a video.
class OfflineRewardAdDialog : public Dialog {
public:
    Handle<Label> OfflineTime;
    Handle<SceneObject> RewardSlotRoot;
    Handle<Button> Claim;
    Handle<Button> DoubleClaim;
    Asset<Template> RewardSlot;
    FIELDS(OfflineTime, RewardSlotRoot, Claim, DoubleClaim, RewardSlot)

    // The player has chosen how to claim.
    Signal<> OnClickButton;

    static std::array<CurrencyReward, 3> Earnings(TimeSpan timeAway);

    void Init(TimeSpan timeAway);
    void Hide() override;

private:
    void OnOpen() override { FadeIn(); }
    // What pays the earnings so many times over, whether or not the dialog is still there by then.
    Callback<> Payment(int factor) const;

    std::array<CurrencyReward, 3> m_Earnings{};
};

} // namespace Gloamrun
