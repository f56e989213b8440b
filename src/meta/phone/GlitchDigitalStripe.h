#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace Gloamrun {

// Keeps a small texture full of changing stripes of random colours, along which a shader tears its picture.
class GlitchDigitalStripe : public Component {
public:
    // Frames between two patterns.
    int Frequency = 3;
    int Width = 20;
    int Height = 20;
    // The chance that a pixel keeps the colour of the one before it.
    float StripeLength = 0.89f;
    FIELDS(Frequency, Width, Height, StripeLength)

    std::shared_ptr<Texture> NoiseTexture;
    int64_t FrameCount = 0;

    static Color RandomColor();

private:
    void OnCreated() override;
    void OnUpdate() override;
};

} // namespace Gloamrun
