/*
 * Pulses an image's brightness, and shows a time tip between pointer down and pointer up. The
 * pulse runs only while its component is enabled, which Pause and Resume control.
 */
#include "ui/hud/StageMedal.h"

#include "engine/core/Time.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(Flashing, LevelMissionStage);

namespace {

constexpr float Dimmest = 0.4f;

} // namespace

void Flashing::Pause()
{
    Object().Require<Image>().SetColor(Color::White());
    SetEnabled(false);
}

void Flashing::Resume()
{
    // A pulse that is already running keeps its phase instead of jumping back to full brightness.
    if (IsEnabled())
        return;
    m_FlashingValue = 1;
    m_Direction = 1;
    SetEnabled(true);
}

void Flashing::OnUpdate()
{
    m_FlashingValue += Time::Delta() * static_cast<float>(m_Direction);
    // The value moves by 1 a second, so the way from 1 down to 0.4 takes about 0.6 seconds. It may
    // overshoot a bound by one frame's step before turning.
    if (m_FlashingValue > 1)
        m_Direction = -1;
    else if (m_FlashingValue < Dimmest)
        m_Direction = 1;
    Object().Require<Image>().SetColor(Color::White() * std::min(m_FlashingValue, 1.0f));
}

void LevelMissionStage::OnPointerDown(PointerEvent&)
{
    StageTimeTip->SetActive(true);
}

void LevelMissionStage::OnPointerUp(PointerEvent&)
{
    StageTimeTip->SetActive(false);
}

} // namespace Gloamrun
