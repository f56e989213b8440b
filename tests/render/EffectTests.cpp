/*
 * Runs the battle's presentation systems in a small world and checks what they leave there or hand
 * to the renderer: particles, blood, bubbles, chat lines, health bars and sounds. A case sets up
 * figures, asks for an effect through a system's request queue or by adding and changing
 * components, steps frames, and then counts or reads the result. Queued requests are taken up
 * while frames are stepped, and some effects need several frames to appear or go, so the number of
 * steps is part of a case.
 */
#include "battle/core/DeathComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/widgets/WorldText.h"
#include "framework/audio/AudioComponent.h"
#include "game/support/PresentationTest.h"
#include "render/audio/AudioTags.h"
#include "render/audio/BattleAudioSystems.h"
#include "render/blood/ProxyParticleSystem.h"
#include "render/overlays/BubbleSystem.h"
#include "render/overlays/ChatTextItem.h"
#include "render/overlays/HpBarComponents.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"
#include "render/sprites/SpriteSheetRenderSystem.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

using namespace Gloamrun;
using namespace Testing;

namespace {

class Effects : public PresentationTest {
protected:
    template <class Component>
    int CountOf()
    {
        return world.Query<>().All<Component>().Count();
    }

    Entity AddZombie(float health)
    {
        const Entity zombie = AddFigure("zombie", {3, 4});
        world.Add<ZombieData>(zombie);
        world.Add(zombie, HPData{{100, health}});
        return zombie;
    }
};

TEST_F(Effects, AParticlesFrameFollowsItsAge)
{
    const Entity entity = SpriteSheetParticleSystem::CreateParticle(world, {});
    // Pausing holds CurrentTime at the age set below, while the frame is still worked out from it.
    // At 0.1 seconds a frame, age 0.35 gives 3 and 2.0 stops at the last frame, 7. With looping,
    // 0.85 is step 8 and wraps to 0, and 1.15 is step 11 and wraps to 3.
    TimeSystem::Pause();
    for (const auto& [loop, age, frame] :
         {std::tuple{false, 0.35f, 3}, {false, 2.0f, 7}, {true, 0.85f, 0}, {true, 1.15f, 3}}) {
        auto& particle = world.Get<SpriteSheetParticleData>(entity);
        particle = {.Interval = 0.1f, .MaxFrame = 8, .CurrentTime = age, .Loop = loop, .LifeTime = -1};
        StepFrames();
        EXPECT_EQ(particle.CurrentFrame, frame) << age;
    }
}

TEST_F(Effects, AParticleEndsWithItsLifeTimeOrItsParent)
{
    const Entity parent = AddFigure("man", {3, 4});
    const Entity gone = world.Create();
    world.Destroy(gone);
    auto& requests = world.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue();
    // Both Boming1 and the Flag become particles, though the Flag's parent is already gone; id 72
    // has no data and is passed over. The first then ends with its own lifetime, the second, with
    // a LifeTime of -1, ends with its parent, and the Flag remains.
    requests.Push({.Id = SpriteSheetParticleValue::Boming1});
    requests.Push(
        {.Id = SpriteSheetParticleValue::Boming1, .Parent = parent, .UseCustomLifeTime = true, .LifeTime = -1});
    requests.Push({.Id = SpriteSheetParticleValue::Flag, .Parent = gone});
    requests.Push({.Id = SpriteSheetParticleValue{72}});
    StepFrames(2);
    EXPECT_EQ(CountOf<ParticleData>(), 3);
    StepSeconds(2);
    EXPECT_EQ(CountOf<ParticleData>(), 2);
    world.Destroy(parent);
    StepFrames();
    EXPECT_EQ(CountOf<ParticleData>(), 1);
    EXPECT_THAT([] { SpriteSheetParticleSystem::GetParticleData(72); },
                testing::ThrowsMessage<std::out_of_range>("特效id:72"));
}

TEST_F(Effects, BloodLandsNearTheHitAndItsOldestSlotIsUsedAgain)
{
    auto& blood = world.System<ProxyParticleSystem>();
    blood.Spawn(2, 3, BloodHandler::MaxParticle);
    StepSeconds(2);
    // A reference to the handler's own drops, so the checks after the next Spawn see the reused
    // slot. With the slots full, that drop goes into slot 0 and the size stays the same. It is at
    // 9.5, half a unit above the hit, because no frame has moved it yet.
    const std::vector<Blood>& drops = blood.BloodHandler->Agents();
    EXPECT_TRUE(std::ranges::all_of(drops, [](const Blood& drop) {
        return drop.HasHitFloor && std::abs(drop.FloorY - 3) <= 0.5f && glm::distance(drop.Pos, Vec2{2, 3}) < 1.6f;
    }));

    blood.Spawn(9, 9, 1);
    EXPECT_EQ(drops.size(), BloodHandler::MaxParticle);
    EXPECT_EQ(drops[0].Pos, Vec2(9, 9.5f));
    blood.Reset();
    EXPECT_TRUE(blood.BloodHandler->Agents().empty());
}

TEST_F(Effects, ASpeakerKeepsItsFirstBubbleUntilItEnds)
{
    const Entity speaker = AddFigure("man", {3, 4});
    world.System<BubbleSystem>().Enabled = true;
    auto& requests = world.System<BubbleSystem>().GetCreateBubbleNativeQueue();
    requests.Push({speaker, Emoji::heart, 1});
    StepFrames(3);
    // The first bubble is still up, so this request is dropped: the heart stays, and the 9 seconds
    // do not extend it, as nothing is left a second later.
    requests.Push({speaker, Emoji::help, 9});
    StepFrames(5);
    ASSERT_EQ(CountOf<EmojiData>(), 1);
    const Entity emoji = world.Query<EmojiData>().First();
    EXPECT_EQ(world.Get<EmojiData>(emoji).Emoji, Emoji::heart);
    EXPECT_NEAR(world.Get<PositionData>(emoji).Value.y, 5.7f, 0.1f);
    StepSeconds(1);
    EXPECT_EQ(CountOf<BubbleData>() + CountOf<EmojiData>() + CountOf<LinkBubbleData>(), 0);

    requests.Push({speaker, Emoji::help, 9});
    StepFrames(3);
    EXPECT_EQ(CountOf<EmojiData>(), 1);
    world.Add<Dead>(speaker);
    StepFrames(2);
    EXPECT_EQ(CountOf<BubbleData>() + CountOf<EmojiData>(), 0);
}

// What the renderer draws of bubbles, frame by frame: a bubble and its emoji come and go together, whether the bubble
// runs out, its speaker dies, even as its emoji is made, or a neighbour's bubble pushes it away, even as it would first
// show.
TEST_F(Effects, ABubbleIsNeverDrawnWithoutItsEmoji)
{
    Camera::Main() = {.Position = {5, 5}, .Size = 6};
    const Entity speaker = AddFigure("man", {3, 4});
    const Entity doomed = AddFigure("man", {8, 4});
    const Entity walker = AddFigure("man", {3, 1});
    // Dies as his bubble's emoji is made, so that neither ever shows.
    const Entity brief = AddFigure("man", {8, 1});
    // Walks under the speaker's bubble as his own would first show, which then never does.
    const Entity crowded = AddFigure("man", {1, 7});
    world.System<BubbleSystem>().Enabled = true;
    auto& requests = world.System<BubbleSystem>().GetCreateBubbleNativeQueue();
    // Tells by texture coordinates whether a quad shows one of the pictures. Entries without width
    // are left out, so a blank picture does not count as drawn.
    const auto isOf = [](const std::vector<SpriteUvScaleData>& pictures, const QuadInstance& quad) {
        return std::ranges::any_of(pictures, [&quad](const SpriteUvScaleData& picture) {
            return picture.Uvs == quad.Uv && picture.Scale.x != 0;
        });
    };
    const auto drawn = [&](const std::vector<SpriteUvScaleData>& pictures) {
        int count = 0;
        for (const std::span<const QuadInstance> draw : world.System<SpriteSheetRenderSystem>().Draws())
            count += static_cast<int>(
                std::ranges::count_if(draw, [&](const QuadInstance& quad) { return isOf(pictures, quad); }));
        return count;
    };
    requests.Push({speaker, Emoji::heart, 1});
    requests.Push({doomed, Emoji::help, 5});
    requests.Push({walker, Emoji::bored1, 1});
    requests.Push({brief, Emoji::help, 5});
    requests.Push({crowded, Emoji::help, 5});
    std::vector<int> counts;
    // Two of the five bubbles are stopped at frame 2 before they show, so the count goes from 0 to
    // 3. The walker's move at frame 8 leaves 2, the death at frame 12 leaves 1, and the last
    // bubble runs out. The list records changes of the count, which leaves their exact frames
    // open, while bubbles and emojis are compared in every frame.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 8)
            world.Get<PositionData>(walker).Value = world.Get<PositionData>(speaker).Value;
        if (frame == 12)
            world.Add<Dead>(doomed);
        if (frame == 2) {
            world.Add<Dead>(brief);
            world.Get<PositionData>(crowded).Value = world.Get<PositionData>(speaker).Value;
        }
        StepFrames();
        const int bubbles = drawn(ReadOnlySpriteData::BubbleSpriteDataArray);
        ASSERT_EQ(bubbles, drawn(ReadOnlySpriteData::EmojiSpriteDataArray)) << "frame " << frame;
        if (counts.empty() || counts.back() != bubbles)
            counts.push_back(bubbles);
    }
    EXPECT_THAT(counts, testing::ElementsAre(0, 3, 2, 1, 0));
}

TEST_F(Effects, NeighboursShareOneBubbleAndThoseApartHaveTheirOwn)
{
    const Entity first = AddFigure("man", {3, 4});
    const Entity neighbour = AddFigure("man", {3.5f, 4.2f});
    const Entity farAway = AddFigure("man", {6, 4});
    world.System<BubbleSystem>().Enabled = true;
    auto& requests = world.System<BubbleSystem>().GetCreateBubbleNativeQueue();
    requests.Push({first, Emoji::help, 5});
    // The first bubble has to be standing before the neighbour asks, so that it is settled whose
    // is kept.
    StepFrames(3);
    requests.Push({neighbour, Emoji::help, 5});
    requests.Push({farAway, Emoji::help, 5});
    StepFrames(3);
    std::vector<Entity> speakers;
    world.Query<const BubbleData>().ForEach([&](const BubbleData& bubble) { speakers.push_back(bubble.Parent); });
    EXPECT_THAT(speakers, testing::UnorderedElementsAre(first, farAway));

    world.Get<PositionData>(farAway).Value = world.Get<PositionData>(first).Value + Vec3{0.4f, 0, 0};
    StepFrames(3);
    EXPECT_EQ(CountOf<BubbleData>(), 1) << "a speaker who walks into another's bubble loses his own";
}

// Bubbles are filed by area; neighbours on either side of a border of that filing, below zero too, still meet.
TEST_F(Effects, NeighboursMeetAcrossAnyBorderAndOnlyWithinTheSpacing)
{
    world.System<BubbleSystem>().Enabled = true;
    auto& requests = world.System<BubbleSystem>().GetCreateBubbleNativeQueue();
    struct Pair {
        Vec2 First;
        Vec2 Offset;
        bool Shared;
    };
    // The spacing is checked on each axis by itself: an offset of 1.3 across and 0.9 up is shared
    // although its length is about 1.58, while 1.45 across is too far, and so is 1.05 up. A single
    // distance would get one of these wrong.
    const Pair pairs[] = {
        {{2.7f, 4}, {0.2f, 0}, true},       {{-0.1f, -0.1f}, {1.3f, 0.9f}, true}, {{-2.9f, 1.9f}, {0.3f, 0.2f}, true},
        {{-8.4f, -6}, {1.3f, -0.9f}, true}, {{11, 3}, {1.45f, 0}, false},         {{16, -3.9f}, {0, 1.05f}, false},
    };
    // No two pairs come within the spacing of each other.
    std::vector<std::pair<Entity, Entity>> speakers;
    for (const Pair& pair : pairs) {
        speakers.emplace_back(AddFigure("man", pair.First), AddFigure("man", pair.First + pair.Offset));
        // The first of a pair asks first and is the one expected to keep a shared bubble.
        requests.Push({speakers.back().first, Emoji::help, 5});
        requests.Push({speakers.back().second, Emoji::help, 5});
    }
    StepFrames(3);
    std::vector<Entity> shown;
    world.Query<const BubbleData>().ForEach([&](const BubbleData& bubble) { shown.push_back(bubble.Parent); });
    for (size_t index = 0; index < std::size(pairs); ++index) {
        EXPECT_EQ(std::ranges::count(shown, speakers[index].first), 1) << index;
        EXPECT_EQ(std::ranges::count(shown, speakers[index].second), pairs[index].Shared ? 0 : 1) << index;
    }
}

TEST_F(Effects, ALineOfSpeechFitsItsTextAndGoesWithItsUnit)
{
    const Entity speaker = AddFigure("man", {3, 4});
    const Handle<ChatTextItem> chat = Instantiate("Item/ChatItem")->Require<ChatTextItem>();
    chat->Init(speaker, "[Chat.QuietLanePost]");
    EXPECT_EQ(chat->Chat->Text(), "At least there is no dog.");
    const float narrow = chat->Bubble->Size.x;
    chat->Init(speaker, "[Chat.VillageFeteSponge]");
    EXPECT_GT(chat->Bubble->Size.x, narrow * 1.2f);
    // The line follows its unit at 1.8 above it, hence 11.8. The handle does not keep the item
    // alive: it turns false once the item has gone with its unit.
    world.Get<PositionData>(speaker).Value.y = 10;
    StepFrames();
    EXPECT_FLOAT_EQ(chat->Object().Position().y, 11.8f);
    world.Destroy(speaker);
    StepFrames();
    EXPECT_FALSE(chat);
}

TEST_F(Effects, ABarShowsAtHalfHealthUnmirroredAndGoesWithHealingOrDeath)
{
    const Entity zombie = AddZombie(51);
    float& health = world.Get<HPData>(zombie).Hp.CurrentValue;
    StepFrames(2);
    EXPECT_EQ(CountOf<HpBarData>(), 0);

    health = 50;
    // The negative scale mirrors the figure, but the fill's width has to stay positive. At 50 of
    // 100 the fill is half as wide and its centre moves left by a quarter of the full width, which
    // keeps its left edge at 3 - fullWidth / 2, where that of a full bar would be.
    world.Get<ScaleData>(zombie).Value.x = -1;
    StepFrames(2);
    const float fullWidth = ReadOnlySpriteData::HPBarFillSpriteUvScaleData.Scale.x;
    const Mat4 fill = world.Get<SpriteMatrix>(world.Query<HpBarFillData>().First()).Value;
    EXPECT_FLOAT_EQ(fill[0].x, fullWidth / 2);
    EXPECT_FLOAT_EQ(fill[3].x, 3 - fullWidth / 4);

    health = 51;
    StepFrames(2);
    EXPECT_EQ(CountOf<HpBarData>() + CountOf<HpBarFillData>(), 0);

    health = 10;
    StepFrames();
    EXPECT_EQ(CountOf<HpBarData>(), 1);
    world.Add<Dead>(zombie);
    StepFrames(2);
    EXPECT_EQ(CountOf<HpBarData>() + CountOf<HpBarFillData>(), 0);
}

TEST_F(Effects, AUnitThatNeedsABarKeepsOneAtAnyHealth)
{
    const Entity zombie = AddZombie(10);
    world.Add(zombie, NeedHpBar{{0, 2, 0}, 1});
    StepFrames();
    // Remembering the entity lets the last check tell a bar that stayed from one that was removed
    // and made again.
    const Entity bar = world.Get<LinkHpBar>(zombie).Entity;
    world.Get<HPData>(zombie).Hp.Reset();
    StepFrames(4);
    EXPECT_THAT(world.Query<HpBarData>().Entities(), testing::ElementsAre(bar));
}

TEST_F(Effects, SoundsAreRationedByTheNumberOfEvents)
{
    const auto& bites = world.System<ZombieAttackAudioSystem>();
    const auto& shots = world.System<HumanGunShotAudioSystem>();
    for (int frame = 1; frame <= 4; ++frame) {
        world.Create<AudioData, ZombieBit>();
        // Forty shots in one frame start one more sound, not forty, while bites stop at two. The
        // events are used up within the frame, including those that made no sound, so none are
        // left over for later.
        for (int shot = 0; shot < 40; ++shot)
            world.Create<AudioData, HumanGunShot>();
        StepFrames();
        EXPECT_EQ(shots.PlayingAudioCount(), frame);
        EXPECT_EQ(bites.CurrentAudioCount(), std::min(frame, 2));
        EXPECT_EQ(CountOf<AudioData>(), 0);
    }

    // Sounds run out even while battle time is paused, so the counts still have to get back to 0.
    TimeSystem::Pause();
    world.Create<AudioData, HumanGunShot>();
    StepFrames();
    EXPECT_LE(shots.CurrentAudioCount(), 4);
    StepSeconds(3);
    EXPECT_EQ(shots.CurrentAudioCount() + shots.PlayingAudioCount() + bites.CurrentAudioCount(), 0);
}

TEST_F(Effects, AMoanKeepsItsPlaceThroughACoolDown)
{
    const auto& moans = world.System<MoanAudioSystem>();
    AddZombie(100);
    ASSERT_TRUE(StepUntil([&] { return moans.PlayingAudioCount() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return moans.PlayingAudioCount() == 0; }));
    // The end of a moan does not free its place at once: none may start in the next 3.9 seconds.
    // The second wait goes on from there, so the next moan comes between 3.9 and 10.4 seconds
    // after the first ended.
    EXPECT_FALSE(StepUntil([&] { return moans.PlayingAudioCount() == 1; }, 3.9));
    EXPECT_TRUE(StepUntil([&] { return moans.PlayingAudioCount() == 1; }, 6.5));
}

TEST_F(Effects, ASoundThatNeverStartsGivesItsPlacesBack)
{
    // Without sound groups the punch cannot start. The clips are checked to be present, so that
    // this is not for want of a clip. The places taken for the sound must be given back, or failed
    // sounds would use up the limit.
    Game::Audio->SoundGroups.clear();
    world.Create<AudioData, HumanPunch>();
    StepFrames(3);
    const auto& punches = world.System<HumanPunchAudioSystem>();
    EXPECT_TRUE(Game::Audio->AudioClips.begin() != Game::Audio->AudioClips.end());
    EXPECT_EQ(punches.PlayingAudioCount() + punches.CurrentAudioCount(), 0);
}

} // namespace
