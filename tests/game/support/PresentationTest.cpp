/*
 * Makes the battle world drawable for tests. `LoadPresentation` first has `LoadResources` set up
 * the resource service, which the unit material is loaded from, then bakes the sprite tables from
 * the configuration and runs two frames.
 */
#include "game/support/PresentationTest.h"

#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "engine/entities/Transforms.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/ResourceComponent.h"
#include "render/SpriteTables.h"
#include "render/sprites/SpriteComponents.h"
#include "render/sprites/SpriteSheetAnimationSystem.h"
#include "support/Frames.h"

namespace Testing {

using namespace Gloamrun;

PresentationTest::PresentationTest() : world(BattleWorld())
{
    LoadPresentation();
}

Entity PresentationTest::AddFigure(const std::string& animator, Vec2 position)
{
    // The third coordinate follows from y by `YRatio`, so a figure's depth depends on where it
    // stands.
    const Entity figure = world.Create(PositionData{{position, position.y * Constant::YRatio}},
                                       SpriteColor{Constant::White}, BoneData{.HeadPos = {0, 1.5f, 0}});
    world.AddAll<RotationData, ScaleData, WorldTransform, SpriteUv, SpriteMatrix, SpriteTransform>(figure);
    SpriteSheetAnimationSystem::AddSpriteSheetAnimatorComponent(world, figure,
                                                                Config<SpriteSheetDatabase>().FindAnimator(animator));
    return figure;
}

void LoadResources()
{
    // An existing resource component is kept, so a second call makes no second one; the two steps
    // below run again.
    if (!Game::Resource)
        Instantiate("Game/Resource");
    Game::InitCustomComponents();
    Game::Resource->Launcher();
}

void LoadPresentation()
{
    LoadResources();
    BakeSpriteTables(*Game::Config);
    LoadUnitMaterial(*Game::Resource);
    StepFrames(2);
}

} // namespace Testing
