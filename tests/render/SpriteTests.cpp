/*
 * Checks how sprites get from baked tables to pixels. The first tests look up the tables, the
 * Animation fixture drives one figure through requests that take effect on the next step, and the
 * SpriteDrawing fixture reads colours back from a small screen. Each fixture replaces shared state
 * in its constructor, namely the sprite database or the main camera and the unit texture, before
 * anything is drawn. Results are valid only after a step, because the systems do their work there.
 */
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "config/units/StaticUnitDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/entities/JobRandom.h"
#include "engine/entities/Transforms.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "game/ResourceComponent.h"
#include "game/support/PresentationTest.h"
#include "render/blood/ProxyParticleSystem.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"
#include "render/sprites/SpriteSheetAnimationSystem.h"
#include "render/sprites/SpriteSheetRenderSystem.h"
#include "render/sprites/SpriteSheetUvSystem.h"
#include "support/Frames.h"
#include "support/TestScreen.h"

#include <gmock/gmock.h>

using namespace Gloamrun;
using namespace Testing;
using testing::ElementsAre;

namespace {

using SpriteTables = PresentationTest;

TEST_F(SpriteTables, AnIndexOutsideItsRunGivesZeroAndARepeatedKeyThrows)
{
    NativeHashMapArray<int> table;
    table.Push(2, std::vector{5, 6});
    table.Push(0, std::vector{7});
    EXPECT_EQ(table.TryGetValue(2, 1), 6);
    // The keys cover a gap between used keys, one past the largest, and a negative one. The run of
    // 0 was pushed right after the run of 2, so if the runs lie in one array, an unchecked index
    // would read 7 for (2, 2) and 6 for (0, -1) instead of 0.
    for (const auto& [key, index] : {std::pair{2, 2}, {0, -1}, {1, 0}, {9, 0}, {-1, 0}})
        EXPECT_EQ(table.TryGetValue(key, index), 0) << key << ", " << index;
    EXPECT_THROW(table.Push(2, std::vector{1}), std::invalid_argument);
}

TEST_F(SpriteTables, TheGamesOwnArtIsBaked)
{
    const auto& props = Config<StaticUnitDatabase>();
    const StaticUnitDataConfig& firstDoor = props.DoorUnitDataConfigs.front();
    const int key = ReadOnlySpriteData::StaticUnitGuidDic.at(firstDoor.StaticUnitGuid);
    // Cars and doors share one numbering that starts with the cars, so the first door's key equals
    // the number of cars.
    EXPECT_EQ(key, std::ssize(props.CarUnitDataConfigs));
    EXPECT_EQ(Vec2(ReadOnlySpriteData::StaticUnitSpriteUvScaleHashMap.at(key).Scale), firstDoor.Sprite->Size());

    constexpr int Knife = 0, Pistol = 24;
    // A knife fires nothing, so its bullet entry has no height, but it still holds its place
    // because the array is indexed by weapon.
    EXPECT_EQ(ReadOnlySpriteData::BulletSpriteUvScaleDataArray[Knife].Scale.y, 0);
    EXPECT_GT(ReadOnlySpriteData::BulletSpriteUvScaleDataArray[Pistol].Scale.y, 0);

    // Each bubble must be wider than the emoji drawn in it, or the emoji would stick out at the
    // sides.
    for (const auto& [emoji, layout] : ReadOnlySpriteData::BubbleSizeHashMap) {
        EXPECT_GT(ReadOnlySpriteData::BubbleSpriteDataArray[layout.BubbleIndex].Scale.x,
                  ReadOnlySpriteData::EmojiSpriteDataArray[static_cast<int>(emoji)].Scale.x)
            << EnumName(emoji);
    }
}

// One animator whose animations take a frame in each step: 0 loops, 1 plays once, 2 has an unusual wrap mode, and 3
// has only a transform track.
class Animation : public PresentationTest {
protected:
    Animation()
    {
        TimeSystem::DefaultTimeSpeed = 1.01f;
        const Asset<Sprite> sprite = Assets::Require<Sprite>("World/zombie_idle_0");
        const SpriteAnimationData frames{{sprite, sprite, sprite}};
        const TransformAnimationData leaning{{{1, 2, 0}}, {{0, 0, 0.5f}}, {{2, 3, 1}}};
        m_Database.SpriteSheetAnimators = {
            {.Animations = {{.WrapMode = SpriteSheetWrapMode::Loop, .SpriteAnimationData = frames},
                            {.WrapMode = SpriteSheetWrapMode::Once, .SpriteAnimationData = frames},
                            {.WrapMode = SpriteSheetWrapMode::PingPong, .SpriteAnimationData = frames},
                            {.WrapMode = SpriteSheetWrapMode::Loop, .TransformAnimationData = leaning}}}};
        // The shared tables and the figure point into m_Database, so the list of animators must
        // not be changed once the figure has been made.
        ReadOnlySpriteData::SpriteSheetDatabase = &m_Database;
        ReadOnlySpriteData::BakeAnimators(m_Database.SpriteSheetAnimators);
        figure = AddFigure("", {});
        SpriteSheetAnimationSystem::AddSpriteSheetAnimatorComponent(world, figure, &m_Database.SpriteSheetAnimators[0]);
    }

    // The request is only queued here and is carried out during the next step. A second one for
    // the same figure in the same step is refused, and that refusal is not reported.
    void Request(int animation)
    {
        auto& system = world.System<SpriteSheetAnimationSystem>();
        system.GetParallelWriter(system).TryAdd(figure, {animation, 1});
    }

    // Records the frame shown after each of six steps, twice the length of the three-frame
    // animations, so that the end of the run is seen as well as its start.
    std::vector<int> FramesOf(int animation)
    {
        Request(animation);
        std::vector<int> frames;
        while (frames.size() < 6) {
            StepFrames();
            frames.push_back(world.Get<SpriteIndex>(figure).Value);
        }
        return frames;
    }

    Entity figure;

private:
    SpriteSheetDatabase m_Database;
};

TEST_F(Animation, OnlyALoopStartsOver)
{
    // The last frame is held for one extra step, and the restart then shows frame 1 at once, so 0
    // appears only at the very beginning.
    EXPECT_THAT(FramesOf(0), ElementsAre(0, 1, 2, 2, 1, 2));
    EXPECT_THAT(FramesOf(1), ElementsAre(0, 1, 2, 2, 2, 2));
    // An unusual wrap mode behaves like Once and stays on the last frame.
    EXPECT_THAT(FramesOf(2), ElementsAre(0, 1, 2, 2, 2, 2));
    world.Add<DisableAnimation>(figure);
    // The request is still accepted, which takes the figure from frame 2 back to 0, but the frame
    // no longer advances.
    EXPECT_THAT(FramesOf(0), ElementsAre(0, 0, 0, 0, 0, 0));
}

TEST_F(Animation, AWritersFirstRequestWinsAndAnUnknownOneIsDropped)
{
    Request(1);
    Request(2);
    StepFrames();
    Request(7);
    StepFrames();
    // An index of 2 would mean that the later request had won, and 7 that the unknown animation
    // had been let through.
    EXPECT_EQ(world.Get<SpriteSheetAnimatorData>(figure).AnimationIndex, 1);
}

TEST_F(Animation, AMissingTrackHasNoCounterAndATransformTrackIsMirrored)
{
    // A negative x scale is how a figure faces the other way, and playing an animation must not
    // reset it.
    world.Get<ScaleData>(figure).Value.x = -1;
    StepFrames();
    EXPECT_EQ(world.Get<ScaleData>(figure).Value, Vec3(-1, 1, 1));

    Request(3);
    StepFrames(3);
    // Animation 3 has no sprite track, so the frame counter is taken away rather than left at an
    // old value.
    EXPECT_FALSE(world.Has<SpriteIndex>(figure));
    // The track's scale of (2, 3, 1) keeps the figure's sign and becomes (-2, 3, 1). The turn of
    // 0.5 becomes -0.5, whose quaternion holds the sine of half the angle, -0.25, and the offset
    // of 1 in x becomes -1.
    EXPECT_EQ(world.Get<ScaleData>(figure).Value, Vec3(-2, 3, 1));
    EXPECT_FLOAT_EQ(world.Get<RotationData>(figure).Value.z, std::sin(-0.25f));
    EXPECT_EQ(world.Get<SpriteMatrix>(figure).Value[3], Vec4(-1, 2, 0, 1));
}

TEST_F(Animation, AWalkStartsAtSpeedOneAndThenFollowsTheUnit)
{
    world.Add(figure, SpeedData(0.5f, {}));
    world.Add<UnitData>(figure).SwitchAnim(UnitAnimType::Move);
    StepFrames();
    EXPECT_EQ(world.Get<SpriteSheetAnimatorData>(figure).AnimationIndex, 1);
    // The step that switches the animation sets speed 1; the unit's own 0.5 is picked up one step
    // later.
    EXPECT_EQ(world.Get<SpriteSheetAnimationData>(figure).Speed, 1);
    StepFrames();
    EXPECT_EQ(world.Get<SpriteSheetAnimationData>(figure).Speed, 0.5f);
}

// A black view of ten by ten units, and sprites whose left half is red and whose right half is green.
class SpriteDrawing : public PresentationTest {
protected:
    static constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Black{0, 0, 0, 255};

    SpriteDrawing()
    {
        // The size is half the height of the view, so it spans 0 to 10 on both axes, and a screen
        // of 100 pixels gives ten pixels to a unit.
        Camera::Main() = {.Position = {5, 5}, .Size = 5, .Background = Color::Black()};
        // Nearest filtering keeps the two texels from blending, which lets the tests compare exact
        // colours.
        const auto texture = std::make_shared<Texture>(Int2{2, 1}, Filter::Nearest, Red.ToColor());
        texture->SetPixel(1, 0, Green.ToColor());
        Game::Resource->UnitMaterial->SetTexture(Material::MainTexture, texture);
    }

    // The sprite is 2 by 2 and stands on its position: at (5, 4.5) it covers x from 4 to 6 and y
    // from 4.5 to 6.5. Depth is derived from y, so the lower of two sprites lies in front.
    Entity AddSprite(Vec2 position)
    {
        return world.Create(PositionData{{position, position.y * Constant::YRatio}}, ScaleData{}, WorldTransform{},
                            SpriteUv{{1, 1, 0, 0}, {2, 2, 0}}, SpriteColor{Constant::White}, SpriteMatrix{});
    }

    Pixel PixelAt(Vec2 point)
    {
        const Int2 pixel = Camera::Main().WorldToScreen(point);
        return screen.Capture().At(pixel.x, pixel.y);
    }

    TestScreen screen{{100, 100}};
};

TEST_F(SpriteDrawing, WhatStandsLowerIsInFrontAndBloodIsBehindAll)
{
    AddSprite({5, 4.5f});
    AddSprite({4, 5.5f});
    world.System<ProxyParticleSystem>().BloodHandler->AddParticle({5, 5}, 0, {4, 4});
    StepFrames();
    // Both sprites cover (4.5, 6): the lower one with its red half, the higher one with its green
    // half. Red therefore shows that the lower one is in front, although it was added first. Only
    // the higher one reaches (4.5, 7).
    EXPECT_EQ(PixelAt({4.5f, 6}), Red);
    EXPECT_EQ(PixelAt({4.5f, 7}), Green);
    EXPECT_EQ(PixelAt({8, 8}), (Pixel{197, 90, 80, 255}));
}

TEST_F(SpriteDrawing, ANegativeScaleOrRectangleMirrors)
{
    AddSprite({2, 1});
    world.Get<ScaleData>(AddSprite({5, 1})).Value.x = -1;
    Vec4& uv = world.Get<SpriteUv>(AddSprite({8, 1})).Value;
    // Mirroring the texture rectangle must look the same as mirroring the scale: green on the
    // left, red on the right.
    uv = SpriteSheetUvSystem::NegativeUv(uv);
    StepFrames();
    EXPECT_THAT((std::vector{PixelAt({1.5f, 2}), PixelAt({4.5f, 2}), PixelAt({7.5f, 2}), PixelAt({8.5f, 2})}),
                ElementsAre(Red, Green, Green, Red));
}

TEST_F(SpriteDrawing, AHitFlashesWhiteAndFadesInBattleTime)
{
    world.Get<SpriteColor>(AddSprite({5, 4})).WhiteProgress = 0.8f;
    TimeSystem::Pause();
    StepSeconds(1);
    // Green and blue are raised towards white by 0.8 × 255 = 204, and a second of paused time must
    // not fade them.
    EXPECT_EQ(PixelAt({4.5f, 5}), (Pixel{255, 204, 204, 255}));
    TimeSystem::Resume();
    StepSeconds(0.4);
    EXPECT_EQ(PixelAt({4.5f, 5}), Red);
}

// The renderer joins the instanced draws into one call of its own.
TEST_F(SpriteDrawing, ACrowdIsCulledSortedAndDrawnInSlices)
{
    JobRandom random(1);
    // The ranges reach just past the view, but each sprite still overlaps it: at x = -0.9 the
    // right edge is at 0.1, and at y = -1.9 the top is at 0.1. The four sprites added afterwards
    // miss the view by 0.1.
    for (int count = 0; count < 2500; ++count)
        AddSprite({random.NextFloat(-0.9f, 10.9f), random.NextFloat(-1.9f, 9.9f)});
    for (const Vec2 outside : {Vec2{5, 10.1f}, Vec2{5, -2.1f}, Vec2{-1.1f, 5}, Vec2{11.1f, 5}})
        AddSprite(outside);
    StepFrames();
    std::vector<size_t> sizes;
    std::vector<QuadInstance> visible;
    for (const std::span<const QuadInstance> draw : world.System<SpriteSheetRenderSystem>().Draws()) {
        sizes.push_back(draw.size());
        visible.insert(visible.end(), draw.begin(), draw.end());
    }
    // 1022 + 1022 + 456 = 2500, so the four outside are culled and nobody else is.
    EXPECT_THAT(sizes, ElementsAre(1022, 1022, 456));
    // Greater depth comes first, across the borders of the slices too, so nearer sprites are
    // painted over farther ones.
    EXPECT_TRUE(std::ranges::is_sorted(visible, std::greater(), &QuadInstance::Z));
    EXPECT_EQ(TestScreen::DrawCalls(), 1);

    world.DestroyAll();
    StepFrames();
    // With no sprites left, nothing of the previous frame's instances may be drawn again.
    EXPECT_EQ(PixelAt({5, 5}), Black);
}

} // namespace
