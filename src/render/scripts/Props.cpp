/*
 * Makes a pickup leap from its spot under gravity and answers the first tap. OnCreated stores the
 * spot, and each enabling puts the object back there with its full speed. Fixed steps move it
 * until it falls below the spot or is tapped; after a tap, only the tween sequence moves it.
 */
#include "render/scripts/Props.h"

#include "config/Constant.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binding.h"

namespace Gloamrun {
namespace {

constexpr float GravityScale = 2;
constexpr float LeapDepth = -19;
constexpr float Growth = 2;
constexpr float RiseHeight = 2;
constexpr float RiseSeconds = 0.5f;
constexpr float LingerSeconds = 1;

} // namespace

REGISTER_TYPES(Props);

void Props::OnCreated()
{
    OriginalPos = Object().Position();
}

void Props::OnEnabled()
{
    Object().SetPosition(OriginalPos);
    m_CurrentSpeed = Speed;
}

void Props::OnFixedStep()
{
    // The test is for strictly below, so a leap can start from the spot itself.
    const Vec3 position = Object().Position();
    if (m_IsTapped || position.y < OriginalPos.y)
        return;
    Object().SetPosition(Vec3{Vec2(position + m_CurrentSpeed * Time::FixedStep), LeapDepth});
    m_CurrentSpeed += Time::FixedStep * GravityScale * Constant::Gravity;
}

void Props::OnPointerClick(PointerEvent&)
{
    if (m_IsTapped)
        return;
    // Never cleared, so enabling the object again after a tap starts no new leap.
    m_IsTapped = true;
    TweenSequence(this)
        .Then(Tweens::Move(this, Object().Position() + Vec3{0, RiseHeight, 0}, RiseSeconds))
        .With(Tweens::Scale(this, Object().LocalScale() * Growth, RiseSeconds))
        .ThenWait(LingerSeconds)
        .ThenCall({this, [this] { Object().Destroy(); }});
    // Raised at the tap itself, while the object lives on for another 1.5 seconds.
    OnCollected();
}

} // namespace Gloamrun
