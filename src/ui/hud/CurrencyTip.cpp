/*
 * Counts a currency's amount up or down in a tip, and slides that tip in and out. Refresh animates
 * from the amount it was last given to the present one, while the slot watches the objects that
 * need the tip and hides it once they are gone. The tip is disposed of only when the slide out has
 * ended.
 */
#include "ui/hud/CurrencyTip.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(CurrencyTip);

namespace {

constexpr float PunchStrength = 0.2f;
constexpr float PunchSeconds = 0.3f;
constexpr float CountSeconds = 1;
constexpr float SlideSeconds = 0.2f;
constexpr Vec2 HiddenPosition{250, 0};
constexpr float SecondsAfterLastDependence = 2;

} // namespace

void CurrencyTip::OnInit()
{
    ShowCurrencyIcon(Icon, Value);
    m_LastValue = UserData::Instance().GetCurrencyValue(Value);
    ShowAmount(m_LastValue);
}

void CurrencyTip::Refresh()
{
    // Finishes a running punch first, so that the next one starts from the icon's resting scale.
    Tweens::CompleteAll(Icon);
    Tweens::PunchScale(Icon, PunchStrength, PunchSeconds, 0, 0);

    const double amount = UserData::Instance().GetCurrencyValue(Value);
    Tweens::KillAll(Count);
    // Counts from the previous target, not from the number on show: if a run from 100 to 200 is
    // cut short by 250, the next run starts at 200.
    Tweens::Value(Count, m_LastValue, amount, CountSeconds, [this](double shown) { ShowAmount(shown); });
    m_LastValue = amount;
}

void CurrencyTip::ShowAmount(double amount)
{
    Count->SetText(FormatValue(amount, "N0"));
}

void CurrencyTipUISlot::OnShow()
{
    Tweens::MoveAnchored(Value, {0, 0}, SlideSeconds);
}

void CurrencyTipUISlot::OnHide()
{
    Tweens::MoveAnchored(Value, HiddenPosition, SlideSeconds).OnEnd(Value.Get(), &CurrencyTip::Dispose);
}

void CurrencyTipUISlot::OnUpdate()
{
    if (!IsShow)
        return;
    std::erase_if(m_Dependence, [](Owner object) { return !object.IsAlive(); });
    // A living dependence holds the timer at two seconds, so the countdown begins when the last
    // one dies. If none was ever added, the timer runs down from its initial five.
    m_HideTime = m_Dependence.empty() ? m_HideTime - Time::Delta() : SecondsAfterLastDependence;
    if (m_HideTime < 0)
        Hide();
}

} // namespace Gloamrun
