/*
 * Builds the HUD without the game's start or login, and plays it by touch. The constructor sets up
 * the resource service, then the loading cover, then the main HUD. Controls are found by path
 * through the scene tree and touched at their centre, and `Press` and `Lift` share one finger
 * position.
 */
#include "game/support/HudTest.h"

#include "battle/core/BattleWorld.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/ResourceComponent.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"

namespace Testing {

using namespace Gloamrun;

namespace {

constexpr Color Dusk = Color::FromBytes(86, 90, 107);
// Matches a bracketed key with a dot, such as "[Menu.Start]", but not a plain "[Start]".
constexpr char RawKey[] = R"(\[[A-Za-z]+\.[A-Za-z0-9_.]+\])";

Vec2 s_Finger{};

// Walks siblings from last to first and goes down into one before trying its predecessor. Skipping
// an inactive or doomed object also skips whatever lies below it.
SceneObject* FindLastShown(std::span<SceneObject* const> objects, std::string_view path)
{
    const std::string_view name = path.substr(0, path.find('/'));
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        SceneObject& object = **it;
        if (!object.IsActive() || object.IsDoomed())
            continue;
        if (object.Name == name && name == path)
            return &object;
        // A matching name uses up the first part of the path, otherwise the whole path is sought
        // further down: under "TipDialog" just "Button0" is left of "TipDialog/Button0".
        const std::string_view rest = object.Name == name ? path.substr(name.size() + 1) : path;
        if (SceneObject* found = FindLastShown(object.Children(), rest))
            return found;
    }
    return nullptr;
}

} // namespace

HudTest::HudTest()
{
    Camera::Main().Background = Dusk;
    Instantiate("Game/Resource");
    Instantiate("UI/HUD");
    Game::InitCustomComponents();
    Game::Resource->Launcher();
    Game::HUD->Loading = Instantiate("UI/Loading")->Require<Loading>();
    Game::HUD->InstantiateMainHud({Forever, [] { Hud().OnUserDataLoad(); }});
    StepFrames(2);
}

HudTest::~HudTest()
{
    DestroyBattleWorld();
}

SceneObject* HudTest::FindShown(std::string_view path)
{
    return FindLastShown(SceneObject::Roots(), path);
}

SceneObject& HudTest::RequireShown(std::string_view path)
{
    SceneObject* object = FindShown(path);
    if (!object)
        throw std::runtime_error(fmt::format("Nothing shows at {}", path));
    return *object;
}

std::string HudTest::TextOf(std::string_view path)
{
    const Label* label = RequireShown(path).GetInChildren<Label>();
    return label ? label->Text() : "";
}

void HudTest::Press(std::string_view path)
{
    // Without this the bounds could be those from before the latest change, and the touch could
    // miss.
    Rect::RebuildAllLayouts();
    s_Finger = The(path).ScreenBounds().Center();
    Input::FeedTouchDown(0, s_Finger);
    StepFrames();
}

void HudTest::Lift()
{
    // Released where `Press` touched, even if the control has moved since.
    Input::FeedTouchUp(0, s_Finger);
    StepFrames(2);
}

void HudTest::Tap(std::string_view path)
{
    Press(path);
    Lift();
}

void HudTest::UseLanguage(Language language)
{
    Game::Localization->SetLanguage(language);
    Game::Localization->LoadLanguageDictionary();
    Game::Message->SendUIMessage(MessageKey::ChangeLanguage, language);
}

void HudTest::Photograph(const std::string& name)
{
    StepFrames();
    for (const Label* label : SceneObject::FindAllOfType<Label>()) {
        const std::string place = label->Object().Path() + ": " + label->Text();
        // These checks do not stop at a failure, so one run names each bad label and still goes on
        // to the picture.
        EXPECT_EQ(label->Text().find("<NoKey>"), std::string::npos) << place;
        EXPECT_THAT(label->Text(), testing::Not(testing::ContainsRegex(RawKey))) << place;
        EXPECT_FALSE(label->IsCramped()) << "the text overflows its box in " << place;
    }
    Display.SaveIfWanted(name);
}

} // namespace Testing
