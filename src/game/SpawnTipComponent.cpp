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

// Of the screen's width, kept free on either side of a tip that is moved in from an edge.
constexpr float EdgeMarginShare = 0.02f;

// A tip is centred on the finger, but a tap by the screen's edge must not push its words off the screen.
Vec2 KeepInView(Vec2 point, float width)
{
    const Box view = Camera::Main().View();
    const float half = width / 2 + view.Size().x * EdgeMarginShare;
    if (view.Size().x > 2 * half)
        point.x = std::clamp(point.x, view.Min.x + half, view.Max.x - half);
    return point;
}

} // namespace

void SpawnTipComponent::Show(Vec2 screenPosition, std::string content, Color color)
{
    const Vec2 point = Camera::Main().ScreenToWorld(screenPosition);
    const auto show = [=, content = std::move(content)](WorldText& tip) {
        const float scale = Camera::Main().Size / TemplateCameraSize;
        tip.Object().SetLocalScale(scale);
        tip.SetText(content);
        tip.Object().SetPosition(Vec3{KeepInView(point, tip.PreferredWidth() * tip.UnitsPerPoint * scale), TipDepth});
        tip.SetColor(color);
        if (color.G > BrightGreenLevel)
            tip.SetOutlineColor(Color::Black());
        Tweens::Fade(tip, 0, FadeSeconds).Delayed(SecondsBeforeFade).OnEnd(tip, [&tip] { tip.Object().Destroy(); });
    };
    MakeAsync<WorldText>("Effect/SpawnTip", Object(), {this, show});
}

} // namespace Gloamrun
