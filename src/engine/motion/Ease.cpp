/*
 * Computes each ease by its own formula, except that the Out eases run their In counterpart
 * backwards through Mirrored, which calls ApplyEase again.
 */
#include "engine/motion/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr float BackOvershoot = 1.7f; // Goes about a tenth of the way too far.

float Mirrored(Ease easeIn, float progress)
{
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - ApplyEase(easeIn, 1 - progress);
}

} // namespace

float ApplyEase(Ease ease, float progress)
{
    const float squared = progress * progress;
    switch (ease) {
    case Ease::Linear:
        return progress;
    case Ease::InQuad:
        return squared;
    case Ease::OutQuad:
        return Mirrored(Ease::InQuad, progress);
    case Ease::InOutQuad:
        // Two parabolas that meet at 0.5, where both give 0.5.
        return progress < 0.5f ? 2 * squared : 1 - 2 * (1 - progress) * (1 - progress);
    case Ease::InQuart:
        return squared * squared;
    case Ease::OutQuart:
        return Mirrored(Ease::InQuart, progress);
    case Ease::InOutSine:
        return (1 - std::cos(Pi * progress)) / 2;
    case Ease::InBack:
        // Dips below zero first: at 0.5 it is 0.25 * (0.5 - 0.85) = -0.0875.
        return squared * (progress - BackOvershoot * (1 - progress));
    case Ease::OutBack:
        return Mirrored(Ease::InBack, progress);
    case Ease::Hold:
        return progress < 1 ? 0 : 1;
    }
    return progress;
}

} // namespace Engine
