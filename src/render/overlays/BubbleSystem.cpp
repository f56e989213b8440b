#include "render/overlays/BubbleSystem.h"

#include "battle/core/DeathComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {
namespace {

// A pixel and a half up, and just in front of the bubble.
constexpr Vec3 EmojiInset{0, 0.0882353f, -0.00001f};

// The sprite has no size, and so does not show, until it is placed.
template <class... Components>
void SpawnSprite(World& world, const Components&... components)
{
    world.Commands().Spawn(components..., PositionData{}, WorldTransform{}, SpriteUv{}, SpriteColor{Constant::White},
                           SpriteMatrix{});
}

void CreateBubble(World& world, const CreateBubbleEvent& request)
{
    const auto entry = ReadOnlySpriteData::BubbleSizeHashMap.find(request.Emoji);
    if (entry == ReadOnlySpriteData::BubbleSizeHashMap.end())
        return;
    const BubbleTransformData& layout = entry->second;
    SpawnSprite(world,
                BubbleData{request.Entity, request.DisplayTime, layout.BubbleIndex, layout.Offset, layout.EmojiOffset},
                WaitCreateBubbleContent{request.Emoji});
}

void CreateEmojis(World& world)
{
    world.Query<const BubbleData, const WaitCreateBubbleContent>().ForEachParallel(
        [&](Entity entity, const BubbleData& bubble, const WaitCreateBubbleContent& content) {
            SpawnSprite(world, EmojiData{content.Emoji, entity, bubble.EmojiOffset});
            world.Commands().Remove<WaitCreateBubbleContent>(entity);
        });
}

void KeepOneBubblePerSpeaker(World& world)
{
    world.Query<BubbleData>().ForEachParallel([&](Entity entity, BubbleData& bubble) {
        if (const auto* link = world.Find<LinkBubbleData>(bubble.Parent)) {
            if (link->BubbleEntity != entity)
                bubble.DisplayTime = 0;
        } else if (world.Has<PositionData>(bubble.Parent)) {
            world.Commands().Add(bubble.Parent, LinkBubbleData{entity});
        }
    });
}

void PlaceBubbles(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<BubbleData, SpriteUv, PositionData>().ForEachParallel(
        [&](Entity entity, BubbleData& bubble, SpriteUv& uv, PositionData& position) {
            const auto* feet = world.Find<PositionData>(bubble.Parent);
            const auto* bones = world.Find<BoneData>(bubble.Parent);
            if (feet && bones && !world.Has<Dead>(bubble.Parent) && bubble.DisplayTime > 0) {
                position.Value = feet->Value + bones->HeadPos + bubble.Offset;
                uv = SpriteUv::Of(ReadOnlySpriteData::BubbleSpriteDataArray[bubble.BubbleSizeIndex]);
                bubble.DisplayTime -= deltaTime;
            } else {
                world.Commands().Destroy(entity);
                world.Commands().Remove<LinkBubbleData>(bubble.Parent);
            }
        });
}

void PlaceEmojis(World& world)
{
    world.Query<const EmojiData, SpriteUv, PositionData>().ForEachParallel(
        [&](Entity entity, const EmojiData& emoji, SpriteUv& uv, PositionData& position) {
            const auto* bubble = world.Find<PositionData>(emoji.TargetFollow);
            if (!bubble) {
                world.Commands().Destroy(entity);
                return;
            }
            position.Value = bubble->Value + emoji.Offset + EmojiInset;
            uv = SpriteUv::Of(ReadOnlySpriteData::EmojiSpriteDataArray[static_cast<size_t>(emoji.Emoji)]);
        });
}

} // namespace

void BubbleSystem::Update(World& world)
{
    m_Requests.Drain([&world](const CreateBubbleEvent& request) { CreateBubble(world, request); });
    CreateEmojis(world);
    KeepOneBubblePerSpeaker(world);
    PlaceBubbles(world);
    PlaceEmojis(world);
}

} // namespace Gloamrun
