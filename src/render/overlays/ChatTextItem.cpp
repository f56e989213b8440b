#include "render/overlays/ChatTextItem.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/flowchart/StoryText.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/WorldText.h"
#include "framework/localization/Localize.h"

namespace Gloamrun {
namespace {

constexpr float BubbleMargin = 0.1f;
constexpr float BubbleHeight = 0.5f;
constexpr Vec3 AboveUnit{0, 1.8f, -10};

} // namespace

REGISTER_TYPES(ChatTextItem);

void ChatTextItem::Init(Entity parent, std::string content)
{
    Parent = parent;
    // Maps give chat lines as text keys, which are read in the player's language when said.
    Chat->SetText(Localize(content));
    ChatLength = Chat->PreferredWidth() * Chat->UnitsPerPoint;
    Bubble->Size = {ChatLength + BubbleMargin, BubbleHeight};
    FollowParent();
    ShowWhenFree();
}

// Its time runs only while it shows.
void ChatTextItem::OnUpdate()
{
    if (ShowWhenFree())
        Lifetime -= TimeSystem::DeltaTime();
    if (Lifetime <= 0 || !FollowParent())
        Object().Destroy();
}

// Under the loading cover a line would show through its gaps, so it waits there unseen.
bool ChatTextItem::ShowWhenFree() const
{
    const bool isFree = !StoryText::AreWordsHeld();
    for (SceneObject* part : {&Bubble->Object(), &Chat->Object()}) {
        if (part->IsActiveSelf() != isFree)
            part->SetActive(isFree);
    }
    return isFree;
}

bool ChatTextItem::FollowParent()
{
    const auto* unit = BattleWorld().Find<PositionData>(Parent);
    if (unit)
        Object().SetPosition(unit->Value + AboveUnit - Vec3{ChatLength / 3, 0, 0});
    return unit != nullptr;
}

} // namespace Gloamrun
