/*
 * Small helpers for the base's screens that write a cost against the player's balance and move or
 * pose parts of the interface; the tweens are returned so that a caller can add to them.
 */
#include "meta/base/BaseScreens.h"

#include "engine/motion/Animator.h"
#include "framework/utility/Math.h"
#include "game/ResourceComponent.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

std::string GetDemandText(const CurrencyReward& cost)
{
    using Utility::Math::GetDoubleString;
    return GetDoubleString(UserData::Instance().GetCurrencyValue(cost.Type)) + "/" +
           GetDoubleString(static_cast<double>(cost.Count));
}

Tween ScalePanel(Handle<SceneObject> panel, float to, float seconds)
{
    // A panel told to shrink while it still grows would be pulled by two tweens at once, so the
    // running ones end first.
    Tweens::KillAll(panel);
    return Tweens::Scale(panel, to, seconds)
        .Eased(Game::Resource->DialogScaleAnimationCurve)
        .OnClock(TweenClock::Manual);
}

void PoseCell(Animator& animator, float position)
{
    // Speed 0 stops the animation from playing on; the card row stays at the point of the clip
    // that position names, and scrolling calls this with a new one.
    animator.Speed = 0;
    animator.Play("UnitCell", position);
}

Tween SlideTeamButton(bool isAside)
{
    constexpr float AsideY = -425;
    constexpr float SlideSeconds = 0.2f;
    return Tweens::MoveAnchoredY(Game::MainHUD()->EditTeamButton, isAside ? AsideY : 0, SlideSeconds);
}

} // namespace Gloamrun
