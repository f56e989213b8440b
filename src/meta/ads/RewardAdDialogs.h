#pragma once

#include "config/GoalReward.h"
#include "meta/ads/AdOfferDialog.h"

namespace Gloamrun {

class RewardItemSlot;

// Offers an amount of a currency.
class MaterialRewardAdDialog : public AdOfferDialog {
public:
    Handle<Image> Icon;
    Handle<Label> RewardText;
    Handle<Gloamrun::RewardItemSlot> RewardItemSlot;
    FIELDS_AFTER(AdOfferDialog, Icon, RewardText, RewardItemSlot)

    void Init(CurrencyReward reward);

protected:
    void ShowReward(CurrencyReward reward, const std::string& text);

private:
    Analytics::AdOffer Offer() const override;
    Callback<> Reward() const override;

    CurrencyReward m_Reward;
};

// Offers diamonds, a few times a day. It shows the reward that it is opened with, and pays its own amount.
class DiamondRewardAdDialog : public MaterialRewardAdDialog {
public:
    static constexpr int Diamonds = 10;

    Callback<> OnReward;

    void Init(CurrencyReward reward);

private:
    bool CanPlay() const override;
    Analytics::AdOffer Offer() const override;
    Callback<> Reward() const override;
};

// Offers to double the Blood or the Brain gained for the rest of the level.
class CombatEnhancementAdDialog : public AdOfferDialog {
public:
    Handle<Image> Icon;
    Handle<Label> Desc;
    Handle<Image> CurrencyIcon;
    Handle<Label> RewardText;
    FIELDS_AFTER(AdOfferDialog, Icon, Desc, CurrencyIcon, RewardText)

    void Init(CurrencyType currency);

private:
    bool CanPlay() const override;
    Analytics::AdOffer Offer() const override;
    Callback<> Reward() const override;

    CurrencyType m_Currency{};
};

// Offers new time-limited levels.
class LimitLevelRewardAdDialog : public AdOfferDialog {
private:
    Analytics::AdOffer Offer() const override;
    Callback<> Reward() const override;
};

// How the offers that have a button on the HUD are known to the analytics.
namespace AdOffers {
Analytics::AdOffer Material(CurrencyType currency);
Analytics::AdOffer CombatEnhancement(CurrencyType currency);
Analytics::AdOffer LimitLevels();
} // namespace AdOffers

} // namespace Gloamrun
