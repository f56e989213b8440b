/*
 * Scatters 200 items over the root canvas, a few in each frame. OnStarted launches the routine,
 * which picks random spots and leaves AddItem to place each item and arrange its removal.
 */
#include "render/scripts/FlowerChange.h"

#include "engine/assets/Assets.h"
#include "engine/entities/JobRandom.h"
#include "engine/host/Seeds.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Rect.h"
#include "game/AnimatorCallBack.h"

namespace Gloamrun {
namespace {

constexpr int ItemCount = 200;
constexpr int ItemsPerFrame = 10;

} // namespace

REGISTER_TYPES(FlowerChange);

void FlowerChange::OnStarted()
{
    StartRoutine(this, Create(ItemCount));
}

Routine FlowerChange::Create(int count)
{
    // Without a canvas, the object's own rectangle sets the bounds.
    const Canvas* canvas = Canvas::RootOf(Object());
    const Vec2 half = Rect::Of(canvas ? canvas->Object() : Object()).Size() / 2.0f;
    JobRandom random(Seeds::Next());
    for (int index = 0; index < count; ++index) {
        AddItem({random.NextFloat(-half.x, half.x), random.NextFloat(-half.y, half.y)});
        // Index 0 waits too, so the first frame gets one item and later ones at most ten: 1 to 10,
        // then 11 to 20.
        if (index % ItemsPerFrame == 0)
            co_await NextFrame();
    }
}

void FlowerChange::AddItem(Vec2 position)
{
    SceneObject& item = Item->Instantiate(&Object());
    Rect::Of(item).SetAnchoredPosition(position);
    item.Require<AnimatorCallBack>().SetCallBack({item, [&item] { item.Destroy(); }});
}

} // namespace Gloamrun
