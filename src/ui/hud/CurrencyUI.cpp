/*
 * Redraws the bar on every update by polling the player's currency, so no one has to report a
 * change.
 */
#include "ui/hud/CurrencyUI.h"

#include "engine/core/Format.h"
#include "framework/utility/Math.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(CurrencyUI);

namespace {

constexpr Color FullColor = Color::FromBytes(254, 232, 147);
constexpr Color FillingColor = Color::FromBytes(170, 239, 241);

} // namespace

void CurrencyUI::OnUpdate()
{
    // Until OnInit has set the flag, Value names no currency to look up.
    if (m_IsBound && UserData::HasInstance())
        Refresh();
}

void CurrencyUI::Refresh()
{
    const Currency& currency = UserData::Instance().GetCurrency(Value);
    // With the default threshold, 999.5 is written with one decimal and 1000 goes to the short
    // form.
    Label->SetText(currency.Value < UseDoubleStringMinValue ? FormatValue(currency.Value, "F1")
                                                            : Utility::Math::GetDoubleString(currency.Value));
    Progress->SetFill(static_cast<float>(currency.Value / currency.MaxLimitValue));

    // An exact comparison: 99.9 of 100 still shows the filling colour and no Max mark.
    const bool isFull = currency.Value == currency.MaxLimitValue;
    SetShown(Max, isFull);
    Progress->SetColor(isFull ? FullColor : FillingColor);
}

void CurrencyUI::SetDoubleRewardActive(bool isActive)
{
    DoubleReward->SetActive(isActive);
}

} // namespace Gloamrun
