#pragma once

#include "engine/motion/Tween.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

class Loading;
class Main;
struct NewsConfig;

// The host of everything that is drawn over the game: the main HUD, dialogs, screen fades and the tutorial's mask.
// Its template is "UI/HUD".
class HUDComponent : public QuorvexFrameworkComponent {
public:
    AssetRef<Template> MainHudTemplate;
    Handle<Engine::Canvas> Canvas;
    Handle<SceneObject> DialogRoot;
    Handle<Image> Screen;
    Handle<SceneObject> CommonMask;
    FIELDS(MainHudTemplate, Canvas, DialogRoot, Screen, CommonMask)

    // Both are null until the game has been entered.
    Handle<Gloamrun::Main> Main;
    Handle<SceneObject> UiAdapter;
    // Made from "UI/Loading" during start-up.
    Handle<Gloamrun::Loading> Loading;

    void InstantiateMainHud(Callback<> complete);

    // A new fade replaces the running one, whose action then never runs.
    void FadeScreen(float targetAlpha, float fadeDuration, Callback<> fadeAction = {}, Ease ease = Ease::OutQuad);
    void SetScreenAlpha(float alpha);

    // Runs a tutorial with the HUD locked. The flowchart must destroy itself at its end. It starts in the next frame,
    // so the caller may still set its variables on the object given.
    Handle<SceneObject> StartFlowchart(const Asset<Template>& noviceGuideFlowchart);
    // Ends when the player has confirmed the news, and at once for null.
    Routine ShowNews(const NewsConfig* newsConfig);

    // Spotlight a widget, or a circle in the world.
    void SetMaskVacancy(Rect& target, bool isPlayAnim);
    void SetMaskVacancy(Vec3 center, float radius, bool isPlayAnim);
    void ResetMaskMaterial();

private:
    Routine RunTutorial(Handle<SceneObject> running);

    Tween m_FadeTween;
};

} // namespace Gloamrun
