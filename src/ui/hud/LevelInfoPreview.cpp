#include "ui/hud/LevelInfoPreview.h"

#include "config/levels/LevelDataConfig.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(LevelInfoPreview);

namespace {

constexpr float FadeInSeconds = 1.5f;
constexpr float HideDelay = 0.5f;
constexpr float FadeOutSeconds = 0.5f;

} // namespace

void LevelInfoPreview::ShowLevelInfo(const LevelDataConfig& level)
{
    Tweens::KillAll(Label);
    Label->SetText(Localize(level.Name));
    m_FadeIn = Tweens::Fade(Handle<Graphic>(Label), 1, FadeInSeconds);
}

void LevelInfoPreview::Hide()
{
    // After a quick load the fade-in would outlast this one, and bring the name back.
    Tweens::Fade(Handle<Graphic>(Label), 0, FadeOutSeconds).Delayed(HideDelay).OnStart(this, [this] {
        m_FadeIn.Kill();
    });
}

} // namespace Gloamrun
