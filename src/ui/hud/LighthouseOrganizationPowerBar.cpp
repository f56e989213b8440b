/*
 * Reads the organization's power on each update and sets the bar's width and colours from it. The
 * width follows the power's share of its original value, but the colours follow the current value
 * itself.
 */
#include "ui/hud/LighthouseOrganizationPowerBar.h"

#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(LighthouseOrganizationPowerBar);

namespace {

constexpr float FrameWidth = 10;

struct Band {
    float PowerBelow;
    Color Fill;
    Color Center;
};

// Keep the limits rising, since `BandOf` takes the first one above the power. A power of 99 gets
// the first band and 100 the second.
constexpr Band Bands[] = {
    {100, Color::FromBytes(177, 185, 185), Color::FromBytes(137, 148, 149)},
    {150, Color::FromBytes(131, 131, 174), Color::FromBytes(97, 94, 142)},
    {170, Color::FromBytes(166, 208, 237), Color::FromBytes(131, 158, 198)},
    {190, Color::FromBytes(235, 189, 175), Color::FromBytes(194, 121, 109)},
    {200, Color::FromBytes(233, 216, 171), Color::FromBytes(224, 192, 135)},
};
// Chosen when the search finds nothing, from 200 up, so its own limit is not compared.
constexpr Band TopBand{0, Color::FromBytes(239, 233, 179), Color::FromBytes(243, 233, 135)};

const Band& BandOf(float power)
{
    const auto* band = std::ranges::find_if(Bands, [power](const Band& each) { return power < each.PowerBelow; });
    return band == std::end(Bands) ? TopBand : *band;
}

} // namespace

void LighthouseOrganizationPowerBar::OnUpdate()
{
    const Value& power = UserData::Instance().UserWorld.LighthouseOrganization.Power;
    const float share = power.OriginalValue > 0 ? std::clamp(power.CurrentValue / power.OriginalValue, 0.0f, 1.0f) : 0;
    const float width = share * (Rect::Of(Object()).Size().x - FrameWidth);
    if (width != Fill->GetRect().Size().x)
        Fill->GetRect().SetWidth(width);

    const Band& band = BandOf(power.CurrentValue);
    Fill->SetColor(band.Fill);
    Center->SetColor(band.Center);
}

} // namespace Gloamrun
