#include "render/overlays/BubbleSystem.h"

#include "battle/core/DeathComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "engine/entities/Jobs.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Gloamrun {
namespace {

// A pixel and a half up, and just in front of the bubble.
constexpr Vec3 EmojiInset{0, 0.0882353f, -0.00001f};

// The sprite has no size, and so does not show, until it is placed.
template <class... Components>
void SpawnSprite(World& world, const Components&... components)
{
    world.Commands().SpawnForShow(components..., PositionData{}, WorldTransform{}, SpriteUv{},
                                  SpriteColor{Constant::White}, SpriteMatrix{});
}

// Bubbles nearer than this, across and up, would cover one another.
constexpr Vec2 BubbleSpacing{1.4f, 1.0f};

bool Covers(Vec3 one, Vec3 other)
{
    return std::abs(one.x - other.x) < BubbleSpacing.x && std::abs(one.y - other.y) < BubbleSpacing.y;
}

// Where each bubble is, those that have been shown and those made in this frame. Spots are chained in buckets by
// cells larger than the spacing, so that a bubble that covers a spot lies in the spot's cell or in one next to it.
// Cells that share a bucket only add candidates, which the exact test then rejects.
class BubbleSpots {
public:
    bool AnyCovers(Vec3 spot) const
    {
        if (m_Spots.empty())
            return false;
        const auto [column, row] = CellOf(spot);
        for (int64_t y = row - 1; y <= row + 1; ++y) {
            for (int64_t x = column - 1; x <= column + 1; ++x) {
                for (int index = m_Heads[BucketOf(x, y)]; index != NoSpot; index = m_Next[index]) {
                    if (Covers(m_Spots[index], spot))
                        return true;
                }
            }
        }
        return false;
    }

    // Makes room for this many spots at once, so that adding them never links the spots again.
    void Reserve(size_t count)
    {
        m_Spots.reserve(count);
        m_Next.reserve(count);
        if (count * 2 > m_Heads.size())
            Rehash(std::bit_ceil(std::max(MinBuckets, count * 2)));
    }

    void Add(Vec3 spot)
    {
        m_Spots.push_back(spot);
        m_Next.push_back(NoSpot);
        if (m_Spots.size() * 2 > m_Heads.size())
            Rehash(std::max<size_t>(MinBuckets, m_Heads.size() * 2));
        else
            Link(static_cast<int>(m_Spots.size()) - 1);
    }

private:
    static constexpr int NoSpot = -1;
    static constexpr size_t MinBuckets = 256;
    // Twice the spacing leaves room for any rounding of the division.
    static constexpr float CellWidth = BubbleSpacing.x * 2;
    static constexpr float CellHeight = BubbleSpacing.y * 2;

    // A spot beyond any map, or not a number, files under cell 0, where the exact test still decides.
    static int64_t CellAlong(float coordinate, float size)
    {
        constexpr float FarthestCell = 1e9f;
        const float cell = std::floor(coordinate / size);
        return cell > -FarthestCell && cell < FarthestCell ? static_cast<int64_t>(cell) : 0;
    }

    static std::pair<int64_t, int64_t> CellOf(Vec3 spot)
    {
        return {CellAlong(spot.x, CellWidth), CellAlong(spot.y, CellHeight)};
    }

    size_t BucketOf(int64_t column, int64_t row) const
    {
        const auto key = static_cast<uint64_t>(column) * 0x9E3779B97F4A7C15u ^ static_cast<uint64_t>(row);
        return (key * 0xC2B2AE3D27D4EB4Fu >> 32) & (m_Heads.size() - 1);
    }

    void Link(int index)
    {
        const auto [column, row] = CellOf(m_Spots[index]);
        int& head = m_Heads[BucketOf(column, row)];
        m_Next[index] = head;
        head = index;
    }

    void Rehash(size_t bucketCount)
    {
        m_Heads.assign(bucketCount, NoSpot);
        for (int index = 0; index < static_cast<int>(m_Spots.size()); ++index)
            Link(index);
    }

    std::vector<Vec3> m_Spots;
    std::vector<int> m_Next;
    std::vector<int> m_Heads;
};

BubbleSpots ShownBubbles(World& world)
{
    BubbleSpots spots;
    const auto bubbles = world.Query<const BubbleData, const PositionData>();
    spots.Reserve(static_cast<size_t>(bubbles.Count()));
    bubbles.ForEach([&](const BubbleData&, const PositionData& position) { spots.Add(position.Value); });
    return spots;
}

void CreateBubble(World& world, const CreateBubbleEvent& request, BubbleSpots& spots)
{
    const auto entry = ReadOnlySpriteData::BubbleSizeHashMap.find(request.Emoji);
    if (entry == ReadOnlySpriteData::BubbleSizeHashMap.end())
        return;
    const BubbleTransformData& layout = entry->second;
    const auto* feet = world.Find<PositionData>(request.Entity);
    const auto* bones = world.Find<BoneData>(request.Entity);
    if (feet && bones) {
        const Vec3 spot = feet->Value + bones->HeadPos + layout.Offset;
        // A crowd shouts with one bubble: a second over the same heads would only hide the first.
        if (spots.AnyCovers(spot))
            return;
        spots.Add(spot);
    }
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

void PlaceBubbles(World& world, std::vector<PlacedBubble>& placed)
{
    const float deltaTime = TimeSystem::DeltaTime();
    const auto bubbles = world.Query<BubbleData, SpriteUv, PositionData>();
    placed.resize(static_cast<size_t>(bubbles.Count()));
    bubbles.ForEachParallel([&](QueryRow row, BubbleData& bubble, SpriteUv& uv, PositionData& position) {
        const auto* feet = world.Find<PositionData>(bubble.Parent);
        const auto* bones = world.Find<BoneData>(bubble.Parent);
        if (feet && bones && !world.Has<Dead>(bubble.Parent) && bubble.DisplayTime > 0) {
            position.Value = feet->Value + bones->HeadPos + bubble.Offset;
            bubble.DisplayTime -= deltaTime;
            placed[row.Index] = {&bubble, position.Value, bubble.DisplayTime};
        } else {
            placed[row.Index] = {&bubble, position.Value, bubble.DisplayTime};
            // Hidden at once, which tells its emoji to go with it; one not yet shown goes unseen.
            uv = {};
            bubble.DisplayTime = 0;
            world.Commands().Destroy(row.Entity);
            world.Commands().Remove<LinkBubbleData>(bubble.Parent);
        }
    });
}

// Speakers walk into one another: of two bubbles that come to cover each other, the later one goes. It goes through
// the bubbles as they were placed, in their order, from a list that the placing wrote, since their components were
// written on other threads just before.
void KeepBubblesApart(std::span<const PlacedBubble> placed)
{
    BubbleSpots kept;
    kept.Reserve(placed.size());
    for (const PlacedBubble& bubble : placed) {
        if (bubble.DisplayTime <= 0)
            continue;
        if (kept.AnyCovers(bubble.Position))
            bubble.Bubble->DisplayTime = 0;
        else
            kept.Add(bubble.Position);
    }
}

bool IsShown(const SpriteUv& uv)
{
    return uv.QuadScale != Vec3{};
}

// A bubble and its emoji show and hide together. The emoji is made a frame after its bubble, and a bubble given its
// picture when first placed was drawn empty for that frame, which a player sees as a white blot over a head. So the
// bubble gets its picture with its emoji's, when the emoji is first placed, and an emoji whose bubble was hidden as it
// ended goes in the same frame, not alone a frame after it. Nor do the two first show as the bubble ends, which left
// the emoji alone for a frame when its speaker died as it was made.
//
// An emoji already shown goes by its bubble's picture alone, which keeping the bubbles apart leaves as it is, so these
// are placed beside that. A new one goes by how long its bubble still shows, which keeping them apart may end: those
// are set aside and placed after it.
void PlaceShownEmojis(World& world, ParallelQueue<Entity>& newEmojis)
{
    world.Query<const EmojiData, SpriteUv, PositionData>().ForEachParallel(
        [&](Entity entity, const EmojiData& emoji, SpriteUv& uv, PositionData& position) {
            if (!IsShown(uv)) {
                newEmojis.Push(entity);
                return;
            }
            const auto* bubble = world.Find<PositionData>(emoji.TargetFollow);
            const auto* bubbleUv = world.Find<SpriteUv>(emoji.TargetFollow);
            if (!bubble || !bubbleUv || !IsShown(*bubbleUv)) {
                uv = {};
                world.Commands().Destroy(entity);
                return;
            }
            position.Value = bubble->Value + emoji.Offset + EmojiInset;
        });
}

void PlaceNewEmojis(World& world, ParallelQueue<Entity>& newEmojis)
{
    newEmojis.Drain([&world](Entity entity) {
        const EmojiData& emoji = world.Get<EmojiData>(entity);
        const auto* bubble = world.Find<PositionData>(emoji.TargetFollow);
        auto* bubbleUv = world.Find<SpriteUv>(emoji.TargetFollow);
        const auto* layout = world.Find<BubbleData>(emoji.TargetFollow);
        if (!bubble || !bubbleUv || !layout || layout->DisplayTime <= 0) {
            world.Commands().Destroy(entity);
            return;
        }
        world.Get<PositionData>(entity).Value = bubble->Value + emoji.Offset + EmojiInset;
        world.Get<SpriteUv>(entity) =
            SpriteUv::Of(ReadOnlySpriteData::EmojiSpriteDataArray[static_cast<size_t>(emoji.Emoji)]);
        *bubbleUv = SpriteUv::Of(ReadOnlySpriteData::BubbleSpriteDataArray[layout->BubbleSizeIndex]);
    });
}

} // namespace

// The steps that go bubble by bubble in order run as one job each, beside loops that touch other data: the requests
// read the speakers and leave the bubbles shown alone, and keeping the bubbles apart reads where they were placed and
// writes only how long they stay, which the emojis placed beside it do not read.
void BubbleSystem::Update(World& world)
{
    Jobs::Alongside(
        [&] {
            BubbleSpots spots = ShownBubbles(world);
            m_Requests.Drain(
                [&world, &spots](const CreateBubbleEvent& request) { CreateBubble(world, request, spots); });
        },
        [&] {
            CreateEmojis(world);
            KeepOneBubblePerSpeaker(world);
        });
    PlaceBubbles(world, m_Placed);
    Jobs::Alongside([&] { KeepBubblesApart(m_Placed); }, [&] { PlaceShownEmojis(world, m_NewEmojis); });
    PlaceNewEmojis(world, m_NewEmojis);
}

} // namespace Gloamrun
