/*
 * Moves a position in three ways: Pull follows the finger, Step measures the speed while held and
 * glides or springs back afterwards, and StepTowards eases to a target.
 */
#include "engine/widgets/ScrollMotion.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

// Rates are per second.
constexpr float GlideDecay = 2.5f;
constexpr float OvershootDecay = 30;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 15;
constexpr float SlowestGlide = 15;
constexpr float CloseEnough = 0.5f;
constexpr float Resistance = 0.35f;

} // namespace

void ScrollMotion::Grab(float limit)
{
    const float inside = std::clamp(Position, 0.0f, limit);
    m_IsHeld = true;
    // Undoes the resistance, so that a Pull of 0 gives the same position: -35 counts as a wanted
    // -100, and 0.35 of that is -35.
    m_GrabbedAt = inside + (Position - inside) / Resistance;
    m_PositionBefore = Position;
    Velocity = 0;
}

void ScrollMotion::Pull(float moved, float limit)
{
    const float wanted = m_GrabbedAt + moved;
    Position = Lerp(std::clamp(wanted, 0.0f, limit), wanted, Resistance);
}

void ScrollMotion::Step(float seconds, float limit)
{
    if (seconds <= 0)
        return;
    if (m_IsHeld) {
        Velocity = Lerp(Velocity, (Position - m_PositionBefore) / seconds, Clamp01(VelocitySmoothing * seconds));
        m_PositionBefore = Position;
        return;
    }
    const float inside = std::clamp(Position, 0.0f, limit);
    // Beyond the ends the velocity dies faster, so the spring soon prevails. Between them the
    // spring's target is the position itself and it does nothing.
    Velocity *= std::exp(-(Position == inside ? GlideDecay : OvershootDecay) * seconds);
    if (std::abs(Velocity) < SlowestGlide)
        Velocity = 0;
    StepTowards(inside, seconds);
    Position += Velocity * seconds;
}

bool ScrollMotion::StepTowards(float target, float seconds)
{
    // Apart from the snap below, two short steps equal one long one.
    Position = Lerp(target, Position, std::exp(-SpringRate * seconds));
    if (std::abs(Position - target) < CloseEnough)
        Position = target;
    return Position == target;
}

} // namespace Engine
