/*
 * Redraws a small noise texture every few frames, in runs of equal colour along its rows.
 */
#include "meta/phone/GlitchDigitalStripe.h"

#include "engine/data/Fields.h"
#include "engine/gfx/Texture.h"
#include "framework/utility/Random.h"

namespace Gloamrun {

REGISTER_TYPES(GlitchDigitalStripe);

namespace {

float RandomShare()
{
    return Utility::Random::GetRandom(0.0f, 1.0f);
}

} // namespace

Color GlitchDigitalStripe::RandomColor()
{
    return {RandomShare(), RandomShare(), RandomShare(), RandomShare()};
}

void GlitchDigitalStripe::OnCreated()
{
    NoiseTexture = std::make_shared<Texture>(Int2{Width, Height}, Filter::Nearest);
}

void GlitchDigitalStripe::OnUpdate()
{
    // A Frequency of 3 draws on frames 3, 6 and 9. The lower bound of 1 keeps a 0 from being a
    // divisor.
    if (++FrameCount % std::max(Frequency, 1) != 0)
        return;
    Color color = RandomColor();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // At 0.89 about 11 of 100 pixels take a new colour, so a run is about nine pixels
            // long. A run may go on into the next row, because the colour is not reset there.
            if (RandomShare() > StripeLength)
                color = RandomColor();
            NoiseTexture->SetPixel(x, y, color);
        }
    }
}

} // namespace Gloamrun
