#include "ui/core/Stamp.h"

#include "engine/motion/Tweens.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

namespace {

constexpr float RaisedScale = 10;
constexpr float FallSeconds = 0.6f;
constexpr Vec3 ShakeDegrees{4.5f, 15, 0};
constexpr float ShakeSeconds = 1;
constexpr int ShakesPerSecond = 4;

} // namespace

void DropStamp(SceneObject& stamp, SceneObject& sheet)
{
    // The clip holds the whole fall, with the thud at its end.
    PlayUISound(AudioEnum::UISound_Stamp);
    stamp.SetLocalScale(RaisedScale);
    Tweens::Scale(stamp, 1, FallSeconds).Eased(Ease::InQuart).OnEnd(sheet, [&sheet] {
        Tweens::ShakeRotation(sheet, ShakeDegrees, ShakeSeconds, ShakesPerSecond);
    });
}

} // namespace Gloamrun
