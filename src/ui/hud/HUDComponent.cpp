/*
 * Puts the main HUD up, fades the full-screen image, and runs tutorials under a spotlight mask. A
 * tutorial is a routine that locks the HUD, waits for the flowchart's object to be gone, then
 * unlocks the HUD and clears the mask. The mask methods share the one `Guide` on `CommonMask`.
 */
#include "ui/hud/HUDComponent.h"

#include "engine/widgets/Canvas.h"
#include "story/guides/Spotlight.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/AnnouncementDialogs.h"
#include "ui/dialogs/NewsDialog.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(HUDComponent);

void HUDComponent::InstantiateMainHud(Callback<> complete)
{
    const auto adopt = [this, complete](Gloamrun::Main& main) {
        UiAdapter = main.Object();
        UiAdapter->MoveToFirst();
        UiAdapter->Name = "UiAdapter";
        // Set before the announcements and `complete`, which may already reach for the HUD through
        // this handle.
        Main = main;
        ShowPlayerAnnouncements(Main);
        complete();
    };
    MakeAsync<Gloamrun::Main>(MainHudTemplate.Address, Object(), {this, adopt});
}

void HUDComponent::FadeScreen(float targetAlpha, float fadeDuration, Callback<> fadeAction, Ease ease)
{
    // Killed for an instant fade too, or the old tween would go on overwriting the alpha.
    m_FadeTween.Kill();
    if (fadeDuration <= std::numeric_limits<float>::epsilon()) {
        SetScreenAlpha(targetAlpha);
        fadeAction();
        return;
    }
    const auto show = [this](float alpha) { SetScreenAlpha(alpha); };
    m_FadeTween = Tweens::Value(this, Screen->Alpha(), targetAlpha, fadeDuration, show).Eased(ease).OnEnd(fadeAction);
}

void HUDComponent::SetScreenAlpha(float alpha)
{
    Screen->SetAlpha(std::max(alpha, 0.0f));
    // An alpha of 0.01 keeps the image enabled, while 0 or less switches it off.
    Screen->SetEnabled(alpha > 0);
}

Handle<SceneObject> HUDComponent::StartFlowchart(const Asset<Template>& noviceGuideFlowchart)
{
    const Handle<SceneObject> running = noviceGuideFlowchart->Instantiate();
    StartRoutine(this, RunTutorial(running));
    return running;
}

Routine HUDComponent::RunTutorial(Handle<SceneObject> running)
{
    Main->SetUIInteractable(false);
    // The handle tests false once its object is destroyed, the one sign that the tutorial has
    // ended.
    co_await Until([running] { return !running; });
    // A request only: while a story call holds the lock, `Main` stays locked.
    Main->SetUIInteractable(true);
    ResetMaskMaterial();
}

Routine HUDComponent::ShowNews(const NewsConfig* newsConfig)
{
    if (newsConfig)
        co_await Dialog::ShowUntilClosed<NewsDialog>(newsConfig);
}

void HUDComponent::SetMaskVacancy(Rect& target, bool isPlayAnim)
{
    Guide& spotlight = CommonMask->Require<Guide>();
    spotlight.Target = target;
    spotlight.IsPlayAnim = isPlayAnim;
    spotlight.UseMask();
}

void HUDComponent::SetMaskVacancy(Vec3 center, float radius, bool isPlayAnim)
{
    Guide& spotlight = CommonMask->Require<Guide>();
    spotlight.IsPlayAnim = isPlayAnim;
    spotlight.UseMask(center, radius);
}

void HUDComponent::ResetMaskMaterial()
{
    CommonMask->Require<Guide>().ResetMaterial();
    CommonMask->DestroyChildren();
    CommonMask->SetActive(false);
}

} // namespace Gloamrun
