/*
 * Plays the splash animation and hides the canvas once two independent events have both happened:
 * the animation's end and the game's call to `HideSplash`. Each event sets its own flag and checks
 * the other's, so whichever comes second calls `ReallyHide`. Listeners then run, and later ones
 * are called at once.
 */
#include "framework/screens/SplashComponent.h"

#include "engine/assets/Assets.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "framework/core/BuildConfiguration.h"

namespace QuorvexFramework {
namespace {

// Which of the engine's typefaces a font's address stands for.
struct FontChoice {
    bool Display = false;

    FIELDS(Display)
};

// Leaves the labels as they are when the font did not load, and skips inactive ones.
void ApplyFont(const SceneObject& splash, const Asset<FontChoice>& font)
{
    for (Label* label : splash.GetAllInChildren<Label>()) {
        if (font && label->Object().IsActive())
            label->SetDisplay(font->Display);
    }
}

} // namespace

REGISTER_TYPES(SplashComponent);

void SplashComponent::OnCreated()
{
    QuorvexFrameworkComponent::OnCreated();
    Animator& animator = Object().Require<Animator>();
    // Connected before `Play`, so that the end of the animation cannot be missed.
    animator.StateEnded.Add(this, [this] { AnimationComplete(); });
    animator.Play(BuildConfiguration::Instance().R18 ? "SplashWithoutAnnouncement" : "Splash");
    Assets::LoadAsync<FontChoice>("DinkieBitmap-9px",
                                  {this, [this](const Asset<FontChoice>& font) { ApplyFont(Object(), font); }});
}

// Calling this again after the splash is hidden runs `ReallyHide`, and so the stored listeners,
// once more.
void SplashComponent::HideSplash()
{
    m_IsCallHide = true;
    if (m_IsAnimationComplete)
        ReallyHide();
}

void SplashComponent::AnimationComplete()
{
    m_IsAnimationComplete = true;
    if (m_IsCallHide)
        ReallyHide();
}

void SplashComponent::ReallyHide()
{
    // Only the canvas is switched off; the component stays and can still answer `IsHide`.
    Object().Require<Canvas>().SetEnabled(false);
    // Set first, so that an event which a listener adds runs instead of waiting for ever.
    m_IsHide = true;
    m_OnHide();
}

void SplashComponent::AddHideEvent(Callback<> action)
{
    if (m_IsHide)
        action();
    else
        m_OnHide.Add(std::move(action));
}

} // namespace QuorvexFramework
