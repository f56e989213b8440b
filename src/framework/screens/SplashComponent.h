#pragma once

#include "engine/core/Signal.h"
#include "framework/core/QuorvexFrameworkComponent.h"

namespace QuorvexFramework {

// Covers the screen while the game starts, until its animation has ended and the game has asked it to hide.
class SplashComponent : public QuorvexFrameworkComponent {
public:
    void HideSplash();
    void AnimationComplete();
    void ReallyHide();
    bool IsHide() const { return m_IsHide; }

    // Runs at every hiding from now on; or, once the splash is hidden, at once and only once.
    void AddHideEvent(Callback<> action);

protected:
    void OnCreated() override;

private:
    Signal<> m_OnHide;
    bool m_IsAnimationComplete = false;
    bool m_IsCallHide = false;
    bool m_IsHide = false;
};

} // namespace QuorvexFramework
