/*
 * Puts the scene objects that the game's shortcuts refer to into a running framework, then loads
 * the configuration through them; construction and restart share this path.
 */
#include "game/support/ConfiguredTest.h"

#include "engine/scene/Template.h"
#include "game/CenterControlComponent.h"
#include "game/EffectComponent.h"
#include "game/EntityComponent.h"
#include "game/SceneComponent.h"
#include "game/SpawnTipComponent.h"
#include "levels/goals/GoalComponent.h"

namespace Testing {

using namespace Gloamrun;

ConfiguredTest::ConfiguredTest()
{
    LoadConfiguration();
}

void ConfiguredTest::Restart()
{
    FrameworkTest::Restart();
    LoadConfiguration();
}

void LoadConfiguration()
{
    SceneObject::Create("Config").Add<ConfigComponent>();
    Instantiate("Online/Services");
    SceneObject::Create("Goal").Add<GoalComponent>();
    SceneObject& shell = SceneObject::Create("Shell");
    shell.Add<CenterControlComponent>();
    shell.Add<EffectComponent>();
    shell.Add<EntityComponent>();
    shell.Add<SceneComponent>();
    shell.Add<SpawnTipComponent>();
    // The shortcuts are filled only once the components exist, and before the launch, which
    // already goes through `Game::Config`.
    Game::InitBuiltinComponents();
    Game::InitCustomComponents();
    Game::Config->Launcher();
    // Throwing inside the constructor keeps a test body from running on a half-loaded
    // configuration.
    if (!StepUntil([] { return Game::Config->IsLoaded(); }, 1))
        throw std::runtime_error("The configuration did not load");
}

} // namespace Testing
