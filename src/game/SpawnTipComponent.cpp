#include "game/SpawnTipComponent.h"

#include "engine/gfx/Camera.h"
#include "engine/widgets/WorldText.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(SpawnTipComponent);

namespace {

constexpr float TipDepth = -10;
constexpr float SecondsBeforeFade = 0.2f;
constexpr float FadeSeconds = 0.2f;
// The template is drawn for this camera size; at any other it is scaled to look the same.
constexpr float TemplateCameraSize = 10;
// Green decides how bright a colour looks, and the template's pale outline only sets off dark ones.
constexpr float BrightGreenLevel = 0.5f;

} // namespace

void SpawnTipComponent::Show(Vec2 screenPosition, std::string content, Color color)
{
    const Vec3 position{Camera::Main().ScreenToWorld(screenPosition), TipDepth};
    const auto show = [=, content = std::move(content)](WorldText& tip) {
        tip.Object().SetPosition(position);
        tip.Object().SetLocalScale(Camera::Main().Size / TemplateCameraSize);
        tip.SetText(content);
        tip.SetColor(color);
        if (color.G > BrightGreenLevel)
            tip.SetOutlineColor(Color::Black());
        Tweens::Fade(tip, 0, FadeSeconds).Delayed(SecondsBeforeFade).OnEnd(tip, [&tip] { tip.Object().Destroy(); });
    };
    MakeAsync<WorldText>("Effect/SpawnTip", Object(), {this, show});
}

} // namespace Gloamrun
