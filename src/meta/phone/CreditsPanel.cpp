/*
 * Scrolls a list down by itself, after a pause that starts anew with every Show.
 */
#include "meta/phone/CreditsPanel.h"

#include "engine/core/Time.h"
#include "engine/widgets/ScrollView.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(CreditsPanel);

void CreditsPanel::Show()
{
    ApplicationBasePanel::Show();
    ScrollRect->SetNormalizedPosition({0, 1});
    OpenTime = 0;
    Speed = StartSpeed;
}

void CreditsPanel::OnUpdate()
{
    OpenTime += Time::Delta();
    if (OpenTime <= PauseSeconds)
        return;
    Vec2 position = ScrollRect->NormalizedPosition();
    // Runs from 1 down to 0, which takes about 33 seconds at 0.03. The clamp gives exactly 0, so
    // the comparison below holds.
    position.y = std::max(0.0f, position.y - Time::Delta() * Speed);
    // The speed stays 0 until the next Show, so a list moved back by hand is not pulled down
    // again.
    if (position.y == 0)
        Speed = 0;
    ScrollRect->SetNormalizedPosition(position);
}

} // namespace Gloamrun
