/*
 * Sets the virtual camera's shake amplitude at once, then lets a linear tween bring it to zero.
 */
#include "game/CameraControl.h"

#include "engine/motion/Tweens.h"
#include "game/SpawnQuad.h"

namespace Gloamrun {

void CameraControl::ShakeCamera(float intensity, float shakeTime)
{
    const auto shake = [](float amplitude) { SpawnQuad::Instance().VirtualCamera->ShakeAmplitude = amplitude; };
    // A tween left from an earlier shake would keep writing the same amplitude.
    Tweens::KillAll(this);
    shake(intensity);
    Tweens::Value(this, intensity, 0.0f, shakeTime, shake).Eased(Ease::Linear);
}

} // namespace Gloamrun
