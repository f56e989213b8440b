/*
 * Passes a tap on to the device's haptic hook, if `Feedback` is set, and to the audio component.
 */
#include "framework/widgets/ClickHandler.h"

#include "engine/data/Fields.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/Registry.h"
#include "framework/widgets/DeviceBridge.h"

namespace QuorvexFramework {

REGISTER_TYPES(ClickHandler);

void ClickHandler::OnPointerClick(PointerEvent&)
{
    if (Feedback)
        DeviceBridge::UIImpactFeedback();
    // Looked up at each tap; without an audio component the tap makes no sound.
    if (auto* audio = Runtime::Game::GetFrameworkComponent<AudioComponent>())
        audio->PlayUISound(Audio);
}

} // namespace QuorvexFramework
