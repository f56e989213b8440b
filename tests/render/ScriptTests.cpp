/*
 * Runs the scene scripts in a stepped game and checks what the player would notice: money, hits,
 * icons, and how long things take. A test makes a template or a component, sets its fields, steps
 * frames or seconds, and then reads the player, the battle world or the scene. A handle that turns
 * false marks the moment a script's object is gone. The player, the current goal and the battle
 * clock are shared state, so tests compare differences or set the values first. The last test uses
 * a barer fixture to watch the resources load.
 */
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/RewardEvents.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitComponents.h"
#include "config/AchievementType.h"
#include "config/Constant.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/assets/Assets.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/input/Pointers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/BuildConfiguration.h"
#include "game/ResourceComponent.h"
#include "game/support/PresentationTest.h"
#include "game/support/TestMap.h"
#include "levels/goals/GoalComponent.h"
#include "render/scripts/CurrencyDrop.h"
#include "render/scripts/ElectricShockTower.h"
#include "render/scripts/GhostCoreLogic.h"
#include "render/scripts/LightHousePowerControl.h"
#include "render/scripts/MissileController.h"
#include "render/scripts/Props.h"
#include "render/scripts/RandomShoot.h"
#include "support/Frames.h"
#include "support/TestScreen.h"

#include <gmock/gmock.h>

using namespace Gloamrun;
using namespace Testing;

namespace {

class Scripts : public PresentationTest {
protected:
    // Returns a handle, not a reference, because many scripts remove their own object: the handle
    // then turns false, and tests wait for that to see that the script has finished.
    template <class Script>
    static Handle<Script> Make(const std::string& address)
    {
        return Instantiate(address)->Require<Script>();
    }

    // The damage buffer has to be added here, since WasHit takes a unit without one as hit.
    Entity AddVictim(int teamId, Vec2 position)
    {
        const Entity unit = AddWalker(world, teamId, position, 0);
        world.Add(unit, HPData{Value(100)});
        world.Add<Buffer<DamageEvent>>(unit);
        return unit;
    }

    // A hit shows as a waiting damage event, as the Dead component, or as a missing buffer, which
    // covers a unit that has already left the world. A false answer therefore means that the unit
    // still exists and has nothing pending at this moment.
    bool WasHit(Entity unit)
    {
        const auto* hits = world.Find<Buffer<DamageEvent>>(unit);
        return !hits || !hits->empty() || world.Has<Dead>(unit);
    }

    // Plays the part of the interface that tells a drop where to fly: it answers at once with the
    // icon as the target and counts the refreshes. The lambdas hold the icon and the fixture by
    // reference, so both must still exist whenever they run.
    void AnswerTipsWith(SceneObject& icon)
    {
        CurrencyDrop::ShowCurrencyTip = {icon,
                                         [this, &icon](CurrencyType, SceneObject&, Callback<CurrencyDropTarget> show) {
                                             show({icon, {icon, [this] { ++refreshes; }}});
                                         }};
    }

    static double Money() { return Player().GetCurrencyValue(CurrencyType::Money); }

    int refreshes = 0;
};

// The cases fit one icon for each full ten, with at least one for a positive count and at most 25:
// 19 gives 1, 20 gives 2, and both 255 and 100003 give 25. Since 100003 does not divide by 25, the
// sum also shows that no remainder is lost. A count of zero sends no icon, yet the drop must still
// go away.
TEST_F(Scripts, ADropCreditsExactlyItsCountAsItsIconsArrive)
{
    SceneObject& tip = SceneObject::Create("Tip");
    tip.SetPosition(Vec2{6, 12});
    AnswerTipsWith(tip);
    for (const auto& [count, icons] : {std::pair{0, 0}, {5, 1}, {19, 1}, {20, 2}, {255, 25}, {100003, 25}}) {
        const double before = Money();
        refreshes = 0;
        const auto drop = Make<CurrencyDrop>("Props/CurrencyDrop");
        drop->Create(CurrencyType::Money, count);
        // The icons are still on their way at this point, so the money must not have changed yet.
        StepSeconds(1.7);
        EXPECT_EQ(Money(), before);
        EXPECT_TRUE(StepUntil([&] { return !drop; }, 2)) << count;
        EXPECT_EQ(Money() - before, count);
        EXPECT_EQ(refreshes, icons);
    }
}

// Money must not depend on the animation. The first tip is too far away for an icon to reach, and
// the second drop has no living tip at all.
TEST_F(Scripts, ADropThatCannotReachItsTipIsCreditedAllTheSame)
{
    SceneObject& tip = SceneObject::Create("Tip");
    tip.SetPosition(Vec2{5000, 0});
    AnswerTipsWith(tip);
    const double before = Money();
    Make<CurrencyDrop>("Props/CurrencyDrop")->Create(CurrencyType::Money, 30);
    StepSeconds(7);
    EXPECT_EQ(Money() - before, 30);

    tip.Destroy();
    Make<CurrencyDrop>("Props/CurrencyDrop")->Create(CurrencyType::Money, 30);
    StepSeconds(2);
    // The starting sum was not read again, so the expected difference covers both drops: 30 + 30.
    EXPECT_EQ(Money() - before, 60);
}

TEST_F(Scripts, TheSniperShootsOnlyZombiesAndReloadsWhileRestingOnTheLast)
{
    SetOpenMap(world, 40, 40);
    const Entity human = AddVictim(Constant::HumanTeamId, {38, 38});
    const Entity first = AddVictim(Constant::PlayerZombieTeamId, {2, 2});
    // The interval is set before the first step, and the first shot must come within one second,
    // without waiting out the 2.2 seconds.
    Make<RandomShoot>("Props/Sniper")->Interval = 2.2f;
    ASSERT_TRUE(StepUntil([&] { return WasHit(first); }, 1));

    world.Destroy(first);
    const Entity last = AddVictim(Constant::PlayerZombieTeamId, {2.5f, 2});
    // The two waits enclose the interval of 2.2 seconds: no hit during the first 1.8, then one
    // before 2.4. The new target appears only after the first shot, so this also shows that the
    // reload is not skipped for a fresh target.
    EXPECT_FALSE(StepUntil([&] { return WasHit(last); }, 1.8));
    EXPECT_TRUE(StepUntil([&] { return WasHit(last); }, 0.6));
    EXPECT_FALSE(WasHit(human));
}

// The zombie and the human stand 3 units to either side of the attack point at (10, 10), and the
// distant human stands 20 away. One hit on each near unit proves that the blast ignores teams, and
// the third unit proves that it has a limit.
TEST_F(Scripts, AMissileFallsInBattleTimeAndHitsEveryTeamInItsRadius)
{
    SetOpenMap(world, 40, 40);
    const Entity zombie = AddVictim(Constant::PlayerZombieTeamId, {7, 10});
    const Entity human = AddVictim(Constant::HumanTeamId, {13, 10});
    const Entity distant = AddVictim(Constant::HumanTeamId, {30, 10});
    const auto missile = Make<MissileController>("Props/Missile");
    missile->StartPoint = missile->Object().Position();
    missile->AttackPoint = {10, 10, missile->StartPoint.z};
    int explosions = 0;
    missile->OnExplosion.Add(Forever, [&] { ++explosions; });

    // Three seconds of paused battle time must leave the missile in place with its scale still 5.
    // After resuming, the same length of time is enough for it to explode and vanish.
    TimeSystem::Pause();
    StepSeconds(3);
    EXPECT_EQ(missile->Object().LocalScale().x, 5);
    TimeSystem::Resume();
    ASSERT_TRUE(StepUntil([&] { return !missile; }, 3));
    EXPECT_EQ(explosions, 1);
    EXPECT_TRUE(WasHit(zombie) && WasHit(human));
    EXPECT_FALSE(WasHit(distant));
}

// Starting at height 0, starting below it, or having no speed would leave the missile flying for
// ever if it waited to arrive. Each case must be over after a single step; the attack point is
// left as the template has it.
TEST_F(Scripts, AMissileThatCouldNeverArriveExplodesAtOnce)
{
    for (const auto& [startHeight, speed] : {std::pair{0.0f, 5.0f}, {-3.0f, 5.0f}, {30.0f, 0.0f}}) {
        const auto missile = Make<MissileController>("Props/Missile");
        missile->StartPoint = {0, startHeight, 0};
        missile->Speed = speed;
        StepFrames();
        EXPECT_FALSE(missile) << startHeight;
    }
}

TEST_F(Scripts, APickUpLeapsAndATapCollectsItOnce)
{
    constexpr int CellKey = 20;
    OnItemRewardEvent{.Id = CellKey}.Action();
    StepSeconds(0.4);
    // The reward event returns nothing, so the prop that it spawned is looked up by type.
    const Handle<Props> prop = SceneObject::FindOfType<Props>();
    EXPECT_GT(prop->Object().Position().y, 1);
    StepSeconds(1);
    // By now the leap is over; the resting height is kept because the flight after the tap is
    // measured from it.
    const float landing = prop->Object().Position().y;
    EXPECT_NEAR(landing, -0.1f, 0.1f);

    PointerEvent tap;
    Pointers::Send(&prop->Object(), PointerAction::Click, tap);
    StepSeconds(0.2);
    // The second tap comes while the first is being played out. It must neither restart the motion
    // nor add another item, hence the count of 1 at the end.
    Pointers::Send(&prop->Object(), PointerAction::Click, tap);
    StepSeconds(1.1);
    // At 1.3 seconds after the first tap the prop hangs 2 above its landing at scale 2, and by 1.7
    // seconds it is gone.
    EXPECT_FLOAT_EQ(prop->Object().Position().y, landing + 2);
    EXPECT_EQ(prop->Object().LocalScale().x, 2);
    StepSeconds(0.4);
    EXPECT_FALSE(prop);
    EXPECT_EQ(Player().GetItemCount(CellKey), 1);
}

TEST_F(Scripts, PetalsComeTenAFrameAndRemoveThemselves)
{
    TestScreen screen;
    const SceneObject& flowers = *Instantiate("Effects/FlowerChange");
    ASSERT_TRUE(StepUntil([&] { return flowers.ChildCount() > 1; }));
    // The wait ends on the first frame that adds petals, so 11 is ten petals and one other child.
    EXPECT_EQ(flowers.ChildCount(), 11);
    StepFrames(19);
    // Nineteen more frames bring the petals to 20 × 10 = 200. The other child must be gone by
    // then, or the count would be 201.
    EXPECT_EQ(flowers.ChildCount(), 200);
    screen.SaveIfWanted("petals");
    StepSeconds(2);
    EXPECT_EQ(flowers.ChildCount(), 0);
}

TEST_F(Scripts, FusionRisesWithStandingAndFallingTowersUpToAHundred)
{
    // Another test may have left a goal behind, so one is made only when there is none.
    if (!Game::Goal)
        Game::Goal = &SceneObject::Create("Goal").Add<GoalComponent>();
    // The reference points at the very value that the script changes, which lets the test both
    // read it and overwrite it below.
    float& fusion = Game::Goal->CustomGoalValues["Fusion value"];
    SceneObject::Create("Core").Add<GhostCoreLogic>();
    for (int tower = 0; tower < 5; ++tower)
        world.Create<ElectricShockTower>();
    // Fusion has to rise although battle time stands still. Five standing towers bring 10 in 15
    // seconds, which is 2 for each.
    TimeSystem::Pause();
    StepSeconds(15);
    EXPECT_EQ(fusion, 10);

    for (int tower = 0; tower < 3; ++tower)
        world.Create<ElectricShockTower, DestroyTag>();
    StepFrames();
    // Three falling towers add 9 within one frame, 3 for each: 10 + 9 = 19.
    EXPECT_EQ(fusion, 19);
    // Starting just below the limit, the next gain would pass 100 and has to be cut to it.
    fusion = 99;
    StepSeconds(7);
    EXPECT_EQ(fusion, 100);
}

TEST_F(Scripts, TheLighthouseShowsTheBandOfItsPower)
{
    // A band is shown from its own start up to the next one: 29 still belongs to 10, while 30
    // already belongs to 30. A power of 5 lies below every band, so none may be active, and 90
    // stays in the highest.
    for (const auto& [power, shown] : {std::pair{5, ""}, {29, "10"}, {30, "30"}, {90, "60"}}) {
        Player().UserWorld.LighthouseOrganization.Power.CurrentValue = power;
        // The lighthouse is created inactive so that its bands can be filled in before the script
        // wakes. They are added out of order, so the result must not depend on their order in the
        // list.
        SceneObject& lighthouse = SceneObject::Create("Lighthouse", nullptr, false);
        auto& bands = lighthouse.Add<LightHousePowerControl>().ShowObjectsConfigs;
        for (const int start : {60, 10, 30})
            bands.push_back({start, {SceneObject::Create(std::to_string(start), &lighthouse, false)}});
        lighthouse.SetActive(true);
        for (const SceneObject* band : lighthouse.Children())
            EXPECT_EQ(band->IsActive(), band->Name == shown) << power;
    }
}

// Missing icons are part of the contract: Energy has no reward icon, and Energy, Inspiration and
// Diamond have no ad icon. A stage outside 0 to 2 gives null, whereas a currency outside the
// enumeration throws.
TEST_F(Scripts, EveryIconOfTheResourcesExists)
{
    using enum CurrencyType;
    const ResourceComponent& icons = *Game::Resource;
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        EXPECT_TRUE(icons.GetCurrencyTypeIcon(type) && icons.GetCurrencyTypeHDIcon(type));
        EXPECT_EQ(!icons.GetCurrencyTypeRewardIcon(type), type == Energy);
        EXPECT_EQ(!icons.GetCurrencyTypeAdIcon(type), type == Energy || type == Inspiration || type == Diamond);
    }
    for (const LimitLevelType type : EnumValues<LimitLevelType>())
        EXPECT_TRUE(icons.GetLimitLevelIcon(type));
    for (const AchievementTrophyType type : EnumValues<AchievementTrophyType>())
        EXPECT_TRUE(icons.GetTrophySprite(type) && icons.GetSmallTrophySprite(type));
    for (int stage = -1; stage <= 3; ++stage)
        EXPECT_EQ(icons.GetStageSprite(stage, true) && icons.GetStageSprite(stage, false), stage >= 0 && stage < 3);

    EXPECT_EQ(icons.GetCurrencyTypeHDIcon(Stardust)->Name, "icon_special_Building");
    EXPECT_EQ(icons.GetStageSprite(0, false)->Name, "icon_gold_Disable");
    EXPECT_THROW(icons.GetCurrencyTypeIcon(CurrencyType{9}), std::out_of_range);
}

TEST_F(Scripts, EachSharedAtlasIsItsOwnUnderItsOwnAddress)
{
    const ResourceComponent& icons = *Game::Resource;
    const std::pair<const AssetRef<Atlas>&, const char*> addresses[] = {
        {icons.UISpriteAtlasReference, "UISpriteAtlas"},
        {icons.SmartPhoneSpriteAtlasReference, "SmartPhoneSpriteAtlas"},
        {icons.LevelSceneAtlasReference, "LevelSceneAtlas"},
        {icons.LoadingAnimateSpriteAtlasReference, "LoadingAnimateSpriteAtlas"}};
    for (const auto& [reference, address] : addresses)
        EXPECT_EQ(reference.Address, address);
    // Each is another name of the atlas that the screens use, so that both draw from one picture.
    const std::pair<const Asset<Atlas>&, const char*> pictures[] = {{icons.UISpriteAtlas, "Icons"},
                                                                    {icons.SmartPhoneSpriteAtlas, "Phone"},
                                                                    {icons.LevelSceneAtlas, "LevelMap"},
                                                                    {icons.LoadingAnimateSpriteAtlas, "Loading"}};
    for (const auto& [atlas, name] : pictures)
        EXPECT_EQ(atlas->Image(), Assets::Require<Atlas>(name)->Image()) << name;
    EXPECT_EQ(icons.GetTrophySprite(AchievementTrophyType::Gold)->Image, icons.SmartPhoneSpriteAtlas->Image());
}

using Resources = PlayerTest;

// The flag is set before the restart and the loading, so that each pass builds the blood material
// under its own setting. Stage sprites are null straight after loading and appear within two
// frames, so callers must cope with null at first.
TEST_F(Resources, BloodIsTintedByTheBuildAndMedalsWaitForTheirAtlas)
{
    for (const auto& [isAdult, tint] :
         {std::pair{false, Color::FromBytes(85, 109, 133, 255)}, {true, Color::FromBytes(197, 90, 80, 255)}}) {
        BuildConfiguration::Instance().R18 = isAdult;
        Restart();
        LoadResources();
        EXPECT_FALSE(Game::Resource->GetStageSprite(0, true));
        StepFrames(2);
        EXPECT_EQ(Game::Resource->BloodMat->GetColor(Material::BaseColor), tint) << isAdult;
        EXPECT_TRUE(Game::Resource->GetStageSprite(0, true));
    }
}

} // namespace
