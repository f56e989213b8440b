#pragma once

#include "framework/core/MonoSingleton.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Shakes the main camera.
class CameraControl : public MonoSingleton<CameraControl> {
public:
    // The amplitude falls evenly from `intensity` to nothing.
    void ShakeCamera(float intensity, float shakeTime);
};

} // namespace Gloamrun
