/*
 * Puts rewarded-video offers on the HUD and takes them away again. Offer loads a button's template
 * and builds the button inside a new slot, and the slot slides it in. When created, a button
 * settles what it offers, reports that it was shown and waits for a tap, which opens the matching
 * dialog. The dialog's answer hides the slot through LeaveWhenAnswered, and so does the slot's own
 * countdown; either way the button slides out and is then destroyed.
 */
#include "meta/ads/AdButtons.h"

#include "engine/core/Crypto.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "framework/utility/Extension.h"
#include "framework/utility/Math.h"
#include "game/ResourceComponent.h"
#include "meta/ads/RewardAdDialogs.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"
#include "ui/hud/RightTip.h"

namespace Gloamrun {

REGISTER_TYPES(MaterialAdButton, CombatEnhancementAdButton, RefreshLimitLevelAdButton);

namespace {

constexpr Vec2 SlotSize{145, 150};
constexpr Vec2 HiddenPosition{250, 0};
constexpr float SlideSeconds = 0.2f;

constexpr std::array OfferedCurrencies{CurrencyType::BuildingMaterial,
                                       CurrencyType::BiologicalMaterial,
                                       CurrencyType::Blood,
                                       CurrencyType::Brain,
                                       CurrencyType::Money,
                                       CurrencyType::Stardust};
// DoubleGains, which pays this offer, ignores other currencies, so a new entry here needs a change
// there too.
constexpr std::array DoubledCurrencies{CurrencyType::Blood, CurrencyType::Brain};

// Blood and Brain scale with the player's storage limit, and the cast drops the fraction: a limit
// of 1005 gives 301. Money grows with the level score: a score of 4 gives 50 * 4 + 100 = 300.
int64_t OfferedAmount(CurrencyType currency)
{
    constexpr float ShareOfLimit = 0.3f;
    const UserData& player = UserData::Instance();
    switch (currency) {
    case CurrencyType::Blood:
        return static_cast<int64_t>(player.GetStatValue(StatType::BloodMaxLimit) * ShareOfLimit);
    case CurrencyType::Brain:
        return static_cast<int64_t>(player.GetStatValue(StatType::BrainMaxLimit) * ShareOfLimit);
    case CurrencyType::Money:
        return 50 * player.CalcLevelScore() + 100;
    case CurrencyType::Stardust:
        return 5;
    default:
        return 50;
    }
}

} // namespace

void AdButton::Offer(const std::string& address, Callback<UISlotBase&> onCreate)
{
    // The load may finish after Offer has returned, so onCreate is captured by copy. If the
    // template fails to load, no slot appears and onCreate isn't called.
    const auto show = [onCreate](const Asset<Template>& source) {
        if (!source)
            return;
        const auto build = [&](SceneObject& container) -> UISlotBase& {
            Rect::Of(container).SetSize(SlotSize);
            auto& slot = container.Add<AdUISlot>();
            slot.Value = Make<AdButton>(source, container);
            // Set only once Make has returned, so code that runs while the button is being made
            // can't use m_Slot yet. The click handlers need it later, when a dialog opens.
            slot.Value->m_Slot = slot;
            return slot;
        };
        // A fresh GUID as the key gives each offer a slot of its own, so several can stand in the
        // column together.
        AdUISlot& slot = *Game::MainHUD()->RightTip->RequireSlot<AdUISlot>(Crypto::NewGuid(), build);
        slot.Show();
        onCreate(slot);
    };
    Assets::LoadAsync<Template>(address, {Game::MainHUD(), show});
}

void AdButton::LeaveWhenAnswered(AdOfferDialog& dialog)
{
    dialog.OnClickButton.Add(m_Slot, [slot = m_Slot] { slot->Hide(); });
}

void AdUISlot::OnShow()
{
    Tweens::MoveAnchored(Value, {0, 0}, SlideSeconds);
}

void AdUISlot::OnHide()
{
    // The button must outlive the slide, so its object is destroyed at the end of the tween and
    // not here.
    Tweens::MoveAnchored(Value, HiddenPosition, SlideSeconds).OnEnd(&Value->Object(), &SceneObject::Destroy);
}

void AdUISlot::OnUpdate()
{
    // A window covers the HUD, and an offer would float on its header: it keeps out of sight until the window closes.
    if (Value) {
        const Main* hud = Game::MainHUD();
        const bool isCovered = hud && hud->WindowsRoot && hud->WindowsRoot->IsActiveSelf();
        WidgetGroup& look = Value->Object().GetOrAdd<WidgetGroup>();
        // Alpha alone would leave an invisible button that still catches taps meant for the
        // window, so input is switched off with it.
        look.Alpha = isCovered ? 0.0f : 1.0f;
        look.Interactable = !isCovered;
        look.BlocksRaycasts = !isCovered;
    }
    // The countdown also runs while a window covers the offer. HideTime stays below zero
    // afterwards, and the IsShow test keeps Hide from being called again each frame.
    HideTime -= Time::Delta();
    if (IsShow && HideTime < 0)
        Hide();
}

void MaterialAdButton::OnCreated()
{
    AdButton::OnCreated();
    const CurrencyType currency = Extension::GetRandom(OfferedCurrencies);
    // Rolled once and captured by value, so the icon, the amount, the dialog and the analytics all
    // speak of the same reward.
    const CurrencyReward reward{currency, OfferedAmount(currency)};
    Icon->SetSprite(Game::Resource->GetCurrencyTypeAdIcon(currency));
    Value->SetText("x" + Utility::Math::GetDoubleString(static_cast<double>(reward.Count)));
    OnClick.Add(this, [this, reward] {
        Dialog::OpenDialog<MaterialRewardAdDialog>(reward, {this, &MaterialAdButton::LeaveWhenAnswered});
    });
    AdOffers::Material(currency).ButtonShown();
}

void CombatEnhancementAdButton::OnCreated()
{
    AdButton::OnCreated();
    const CurrencyType currency = Extension::GetRandom(DoubledCurrencies);
    Icon->SetSprite(Game::Resource->GetCurrencyTypeAdIcon(currency));
    OnClick.Add(this, [this, currency] {
        Dialog::OpenDialog<CombatEnhancementAdDialog>(currency, {this, &CombatEnhancementAdButton::LeaveWhenAnswered});
    });
    AdOffers::CombatEnhancement(currency).ButtonShown();
}

void RefreshLimitLevelAdButton::OnCreated()
{
    AdButton::OnCreated();
    OnClick.Add(this, [this] {
        Dialog::OpenDialog<LimitLevelRewardAdDialog>({this, &RefreshLimitLevelAdButton::LeaveWhenAnswered});
    });
    AdOffers::LimitLevels().ButtonShown();
}

} // namespace Gloamrun
