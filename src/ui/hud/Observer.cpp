/*
 * Switches between the normal HUD and observer mode. SetActive is the single switch for both
 * directions: it cross-fades the two widget groups, sets the shared IsInObserver flag and pauses
 * or resumes the clock under the Observer owner.
 */
#include "ui/hud/Observer.h"

#include "battle/core/TimeSystem.h"
#include "game/CenterControlComponent.h"
#include "ui/core/Screens.h"
#include "ui/hud/GoalList.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(Observer);

namespace {

constexpr float FadeSeconds = 0.2f;

void FadeTo(Handle<WidgetGroup> group, bool isVisible)
{
    // Ends a running fade first, so that a quick switch back does not leave two fades driving the
    // same alpha.
    Tweens::CompleteAll(group);
    Tweens::Fade(group, isVisible ? 1 : 0, FadeSeconds);
    // What cannot be seen must not keep a finger from panning the map.
    group->BlocksRaycasts = isVisible;
}

} // namespace

void Observer::OnCreated()
{
    BindButton(Exit, AudioEnum::UISound_OpenTrend, {this, [this] { SetActive(false); }});
    BindButton(Mission, AudioEnum::UISound_OpenTrend, {this, &Observer::SwitchMissionPreview});
}

void Observer::SetActive(bool isActive)
{
    Main& hud = *Game::MainHUD();
    Object().SetActive(isActive);
    FadeTo(hud.Object().Require<WidgetGroup>(), !isActive);
    FadeTo(CanvasGroup, isActive);
    hud.SetUIInteractable(!isActive);
    CenterControlComponent::IsInObserver = isActive;

    // Cleared on entering as well as on leaving, so copies of the goal list never pile up.
    MissionPreview->Object().DestroyChildren();
    if (isActive) {
        hud.Mission->Object().Clone(&MissionPreview->Object());
        TimeSystem::Pause(ClockOwner::Observer);
    } else {
        TimeSystem::Resume(ClockOwner::Observer);
    }
}

void Observer::SwitchMissionPreview()
{
    // The flag still holds the old state here: it starts false, so the first press fades the
    // preview out, and the second, with true, brings it back.
    FadeTo(MissionPreview, m_IsMissionPreviewFade);
    m_IsMissionPreviewFade = !m_IsMissionPreviewFade;
}

} // namespace Gloamrun
