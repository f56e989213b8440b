#pragma once

#include "engine/core/Callback.h"
#include "ui/core/ActionButton.h"
#include "ui/core/UISlot.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

class AdOfferDialog;

// A rewarded-video offer in the HUD's right-hand column. It leaves when its dialog is answered, or after a while.
class AdButton : public ActionButton {
public:
    // Loads a button's template and shows it in a slot of its own, which `onCreate` gets.
    static void Offer(const std::string& address, Callback<UISlotBase&> onCreate);

protected:
    // For the open callback of the offer's dialog.
    void LeaveWhenAnswered(AdOfferDialog& dialog);

private:
    Handle<UISlotBase> m_Slot;
};

class AdUISlot : public UISlot<AdButton> {
public:
    float HideTime = 30;

private:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
};

// An amount of a currency picked at random.
class MaterialAdButton : public AdButton {
public:
    Handle<Image> Icon;
    Handle<Label> Value;
    FIELDS(Icon, Value)

private:
    void OnCreated() override;
};

// Twice the Blood, or twice the Brain.
class CombatEnhancementAdButton : public AdButton {
public:
    Handle<Image> Icon;
    FIELDS(Icon)

private:
    void OnCreated() override;
};

class RefreshLimitLevelAdButton : public AdButton {
private:
    void OnCreated() override;
};

} // namespace Gloamrun
