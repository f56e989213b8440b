/*
 * Fills in the dialogs that offer a reward for a video, and pays those rewards. Init stores what
 * is on offer and shows it; a tap on Play then goes through CanPlay, Offer and Reward, which the
 * base dialog calls in that order. The callback from Reward runs when the network reports the
 * reward, by which time the dialog is closed, so it carries copies of what it needs and reads the
 * rest from the game's shared state.
 */
#include "meta/ads/RewardAdDialogs.h"

#include "battle/core/UserDataModifySystem.h"
#include "config/EnumLabel.h"
#include "framework/utility/Math.h"
#include "framework/utility/Random.h"
#include "game/CenterControlComponent.h"
#include "game/ResourceComponent.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/CurrencyUI.h"
#include "ui/hud/Main.h"
#include "ui/hud/PopUpRewardTip.h"
#include "ui/items/RewardItemSlot.h"

namespace Gloamrun {

REGISTER_TYPES(MaterialRewardAdDialog, DiamondRewardAdDialog, CombatEnhancementAdDialog, LimitLevelRewardAdDialog);

namespace {

constexpr int GainFactor = 2;
constexpr int NewLimitedLevels = 2;

// Runs when the reward is reported, which may be after the level has ended, so it checks for a
// level again although CanPlay did so before the video. The ratio is set to 2, not multiplied, so
// a second video for the same currency leaves it at 2 and not 4.
void DoubleGains(CurrencyType currency)
{
    const bool isDoubled = currency == CurrencyType::Blood || currency == CurrencyType::Brain;
    if (!CenterControlComponent::IsInLevel || !isDoubled)
        return;
    (currency == CurrencyType::Blood ? UserDataModifySystem::BloodRatio : UserDataModifySystem::BrainRatio) =
        GainFactor;
    // The currency's enum value is the index here, so the HUD's list must keep the order of the
    // enum.
    Game::MainHUD()->CurrencyUis.at(static_cast<size_t>(currency))->SetDoubleRewardActive(true);
}

void RefreshOneChaptersLevels()
{
    UserData& player = UserData::Instance();
    const auto& chapters = player.UnlockLimitLevelDic;
    // With no chapter there is nothing to pick, and the iterator taken below would point past the
    // end.
    if (chapters.empty())
        return;
    const auto& [chapterIndex, levelIds] =
        *std::next(chapters.begin(), Utility::Random::GetRandom(static_cast<int>(chapters.size())));
    player.UserWorld.RefreshChapterLimitLevel(chapterIndex, levelIds, NewLimitedLevels);
}

} // namespace

// The HUD button and the dialog both get their offer here, so that showing, clicking and watching
// are reported under one name.
Analytics::AdOffer AdOffers::Material(CurrencyType currency)
{
    return {Format("资源_{0}", EnumName(currency)), "资源"};
}

Analytics::AdOffer AdOffers::CombatEnhancement(CurrencyType currency)
{
    return {Format("养成_{0}战斗获取加成", EnumName(currency)), "养成"};
}

Analytics::AdOffer AdOffers::LimitLevels()
{
    return {"养成_刷新资源关卡", "养成"};
}

void MaterialRewardAdDialog::Init(CurrencyReward reward)
{
    ShowReward(reward, Localize("[MaterialRewardAdDialog.e971ac1ecca4a035e8749c4e98543f65]",
                                EnumLabel::GetCurrencyTypeLabel(reward.Type),
                                Utility::Math::GetDoubleString(static_cast<double>(reward.Count))));
}

void MaterialRewardAdDialog::ShowReward(CurrencyReward reward, const std::string& text)
{
    // Offer and Reward read m_Reward when Play is tapped, so the dialog has to be initialised
    // before that.
    m_Reward = reward;
    Icon->SetSprite(Game::Resource->GetCurrencyTypeRewardIcon(reward.Type));
    RewardText->SetText(text);
    RewardItemSlot->Init(GoalReward::GetGoalReward(reward.Type, reward.Count));
}

Analytics::AdOffer MaterialRewardAdDialog::Offer() const
{
    return AdOffers::Material(m_Reward.Type);
}

Callback<> MaterialRewardAdDialog::Reward() const
{
    // The position is read now, while the slot exists; the tip starts from it after the dialog has
    // gone.
    return {Forever, [from = RewardItemSlot->Object().Position(), reward = m_Reward] {
                PopUpRewardTip::CreateTip(from, reward.Type, reward.Count);
            }};
}

void DiamondRewardAdDialog::Init(CurrencyReward reward)
{
    ShowReward(reward, Localize("[DiamondRewardAdDialog.e971ac1ecca4a035e8749c4e98543f65]",
                                EnumLabel::GetCurrencyTypeLabel(reward.Type), reward.Count));
}

// The count is only read here and goes down when the reward is paid, so a video that fails costs
// no claim.
bool DiamondRewardAdDialog::CanPlay() const
{
    if (UserData::Instance().UserWorld.DailyReset.RemainFreeDiamondClaimCount > 0)
        return true;
    TipDialog::Show(TipType::Warning, Localize("[DiamondRewardAdDialog.2de1abaac2aab4406daa870cc17b4e34]"));
    return false;
}

Analytics::AdOffer DiamondRewardAdDialog::Offer() const
{
    return {"货币_免费钻石", "货币"};
}

Callback<> DiamondRewardAdDialog::Reward() const
{
    // OnReward is copied when Play is tapped; one assigned later isn't called for this video.
    return {Forever, [onReward = OnReward] {
                UserData& player = UserData::Instance();
                player.AddCurrency(CurrencyType::Diamond, Diamonds);
                --player.UserWorld.DailyReset.RemainFreeDiamondClaimCount;
                // Saved after both changes, so the diamonds and the used claim go into the same
                // save. The listener runs last and sees the new values.
                Game::CenterControl->SaveAndUpload();
                onReward();
            }};
}

void CombatEnhancementAdDialog::Init(CurrencyType currency)
{
    m_Currency = currency;
    const std::string name = EnumLabel::GetCurrencyTypeLabel(currency);
    Icon->SetSprite(Game::Resource->GetCurrencyTypeRewardIcon(currency));
    Desc->SetText(Localize("[CombatEnhancementAdDialog.5cebd94a33591ba0ed87b3b6195603bc]", name));
    ShowCurrencyIcon(CurrencyIcon, currency);
    RewardText->SetText(Localize("[CombatEnhancementAdDialog.217e63f189af1f22053521d7626e6035]", name, GainFactor));
}

// Outside a level a tap on Play does nothing and the dialog stays open, with no message, unlike
// the diamond offer.
bool CombatEnhancementAdDialog::CanPlay() const
{
    return CenterControlComponent::IsInLevel;
}

Analytics::AdOffer CombatEnhancementAdDialog::Offer() const
{
    return AdOffers::CombatEnhancement(m_Currency);
}

Callback<> CombatEnhancementAdDialog::Reward() const
{
    return {Forever, [currency = m_Currency] { DoubleGains(currency); }};
}

Analytics::AdOffer LimitLevelRewardAdDialog::Offer() const
{
    return AdOffers::LimitLevels();
}

Callback<> LimitLevelRewardAdDialog::Reward() const
{
    // The chapter is drawn when the reward is paid, not when the dialog opens, so it comes from
    // those unlocked by then.
    return {Forever, RefreshOneChaptersLevels};
}

} // namespace Gloamrun
