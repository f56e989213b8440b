#pragma once

#include "config/CurrencyType.h"
#include "ui/core/UIObject.h"
#include "ui/core/UISlot.h"

namespace Gloamrun {

// Shows how much the player has of a currency, in the right-hand column.
class CurrencyTip : public UIObject<CurrencyType> {
public:
    Handle<Image> Icon;
    Handle<Label> Count;
    FIELDS(Icon, Count)

    // Punches the icon and counts up to the present amount.
    void Refresh() override;

private:
    void OnInit() override;
    void ShowAmount(double amount);

    double m_LastValue = 0;
};

// Slides a currency tip in, and out again when nothing has needed it for a while.
class CurrencyTipUISlot : public UISlot<CurrencyTip> {
public:
    // Keeps the tip open while the object lives.
    void AddDependence(Owner object) { m_Dependence.push_back(object); }

private:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    std::vector<Owner> m_Dependence;
    // Long enough to read the count after it has run up.
    float m_HideTime = 5;
};

} // namespace Gloamrun
