/*
 * Plays short flowcharts, event lists and cut-scenes written as JSON and checks what they do to
 * the camera, the clock, the HUD, the dialogs and the player. Play turns a list of commands into a
 * scene object whose last command is DestroySelf, so a handle that has become empty shows that the
 * story reached its end, and one still set shows that it is waiting. The tests step time by hand
 * and look between the steps, which makes the step lengths part of what they check. The camera
 * rig, the clock and some flags are shared through statics, so several tests put them back at the
 * end.
 */
#include "battle/core/BattleWorld.h"
#include "battle/core/EntityPool.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/TimeSystem.h"
#include "config/ConfigComponent.h"
#include "config/ReadOnlyVariableData.h"
#include "config/VariableDatabase.h"
#include "config/store/ItemDatabase.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/sequencer/Sequencer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetGroup.h"
#include "framework/audio/AudioComponent.h"
#include "game/CenterControlComponent.h"
#include "game/SpawnQuad.h"
#include "game/support/HudTest.h"
#include "player/UserData.h"
#include "render/scripts/MissileController.h"
#include "render/scripts/Props.h"
#include "story/events/AnnouncementEvents.h"
#include "story/events/SceneEvents.h"
#include "support/TestContent.h"
#include "ui/core/ClickListener.h"
#include "ui/dialogs/PlacementTipDialog.h"
#include "ui/hud/CharacterSkillButton.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

using namespace Testing;

class StoryCommands : public HudTest {
protected:
    StoryCommands()
    {
        // The read-only variables are made from the loaded database before a test plays its first
        // chart.
        ReadOnlyVariableData::Create(*Game::Config->Get<VariableDatabase>());
        // A stand-alone chart that lasts three seconds. The phone call and the flowchart events
        // play it by its address "Test/Call", and the tests step 3.5 seconds to see it over.
        m_Content.Add("story/Test/Call.json", R"({"Flowchart": {"Blocks": {"Start": [{"Wait": 3}, "DestroySelf"]}}})");
    }

    // A member, so that the added content stays in place while the test body runs.
    TemporaryContent m_Content;

    // Starts the flowchart; it runs from the next frame.
    static Handle<SceneObject> Play(const std::string& blocks)
    {
        // The text is pasted into the JSON as it is, so `blocks` must be a whole array with its
        // brackets.
        return Template::FromData(Json::Parse(R"({"Flowchart": {"Blocks": {"Start": )" + blocks + "}}}"), "test")
            ->Instantiate();
    }
};

TEST_F(StoryCommands, TimeAndCameraCommandsTakeEffectAndGoOn)
{
    SpawnQuad& rig = SpawnQuad::Instance();
    // The story's own wait does not slow down with the game: at a time scale of 0.5 a scaled wait
    // of 0.5 would take a full second, yet the chart is gone after about 0.6. The follow with a
    // null target must not hold it up either.
    const Handle chart = Play(R"([{"ControlTimeSystem": 0.5}, {"SetControlCameraEnable": false},
        {"CameraFollowEntityTarget": null, "Time": 0}, {"SetMovieCameraActive": true, "CustomCameraOrthographicSize": 12},
        {"Wait": 0.5}, {"ControlGameTime": false}, {"SetMovieCameraActive": false}, "DestroySelf"])");
    StepFrames(2);
    EXPECT_FLOAT_EQ(TimeSystem::TimeScale(), 0.5f);
    EXPECT_FALSE(rig.CanControl);
    EXPECT_TRUE(rig.MovieVirtualCamera->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(rig.MovieVirtualCamera->Size, 12);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(TimeSystem::TimeScale(), 1);
    EXPECT_FALSE(rig.MovieVirtualCamera->Object().IsActiveSelf());
    // Switching the movie camera off leaves the size it was given.
    EXPECT_FLOAT_EQ(rig.MovieVirtualCamera->Size, 12);
    EXPECT_FALSE(chart);
    // The chart took control away and does not give it back, and the rig is shared.
    rig.CanControl = true;
}

TEST_F(StoryCommands, AGlideWaitsForTheCameraAndAFollowThatIsNotWaitedForGoesOnAlone)
{
    SpawnQuad& rig = SpawnQuad::Instance();
    SceneObject& mark = SceneObject::Create("Mark");
    mark.SetPosition(Vec3{3, 4, 0});
    // The glide takes the first second and the wait runs to about 1.2. The follow then starts and
    // lasts until about 2.2, while the story passes it at once, stops the clock and waits until
    // about 3.2.
    const Handle chart = Play(R"([{"MoveCameraToPos": [10, 20, 5], "Time": 1}, {"Wait": 0.2},
        {"CameraFollowTarget": "Mark", "Time": 1, "waitUntilFinished": false}, {"ControlGameTime": true}, {"Wait": 2},
        "DestroySelf"])");
    StepSeconds(0.6);
    EXPECT_TRUE(chart);
    StepSeconds(0.5);
    EXPECT_NEAR(rig.CameraTarget->Position().x, 10, 0.01);
    // The command asks for a z of 5, but the camera's target stays at 0.
    EXPECT_NEAR(rig.CameraTarget->Position().z, 0, 0.01);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(TimeSystem::TimeScale(), 0);
    // The game clock stands still here, and the camera must follow the mark all the same.
    mark.SetPosition(Vec3{-6, 2, 0});
    StepFrames(2);
    EXPECT_NEAR(rig.CameraTarget->Position().x, -6, 0.01);
    StepSeconds(1);
    // About 2.4 seconds in, the follow's one second is over, so this move must leave the camera at
    // -6.
    mark.SetPosition(Vec3{8, 2, 0});
    StepFrames(2);
    EXPECT_NEAR(rig.CameraTarget->Position().x, -6, 0.01);
    // The chart stopped the clock in the story's name and never starts it again, so it is released
    // here.
    TimeSystem::Resume(ClockOwner::Story);
}

TEST_F(StoryCommands, TheZoomKeepsWithinTheMapAndAFollowSkipsAUnitThatIsGone)
{
    SpawnQuad& rig = SpawnQuad::Instance();
    const float before = rig.VirtualCamera->Size;
    Play(R"([{"SetCameraOrthographicSize": 40}, "DestroySelf"])");
    StepFrames(2);
    EXPECT_FLOAT_EQ(rig.VirtualCamera->Size, before) << "there is no map to keep within yet";
    rig.SetMapRect({{0, 0}, {40, 30}}, Vec3{20, 15, 0});
    // On this map of 40 by 30 the size is held between 7 and 14: 40 comes down to 14, 3 goes up to
    // 7 and 10 stays as it is.
    for (const auto& [size, expected] : {std::pair{40.0f, 14.0f}, {3.0f, 7.0f}, {10.0f, 10.0f}}) {
        Play(fmt::format(R"([{{"SetCameraOrthographicSize": {}}}, "DestroySelf"])", size));
        StepFrames(2);
        EXPECT_FLOAT_EQ(rig.VirtualCamera->Size, expected) << size;
    }
    Play(R"([{"SetMainCameraActive": false}, "DestroySelf"])");
    StepFrames(2);
    EXPECT_FALSE(rig.VirtualCamera->IsEnabled());
    Play(R"([{"SetMainCameraActive": true}, "DestroySelf"])");
    StepFrames(2);
    EXPECT_TRUE(rig.VirtualCamera->IsEnabled());

    SceneObject& placed = SceneObject::Create("Warden");
    // The chart's variable names the scene object "Warden". The id 7 ties that object to the
    // entity in the pool, and it is the entity's position that the camera follows: the scene
    // object itself is never moved.
    placed.PlacedId = 7;
    const Entity warden = BattleWorld().Create(PositionData{{5, 6, 0}});
    EntityPool::Instance().Add(placed.PlacedId, warden);
    const Handle chart = Template::FromData(Json::Parse(R"({"Flowchart": {"Variables": {"Guard": {"Entity": "Warden"}},
        "Blocks": {"Start": [{"CameraFollowEntityTarget": "@Guard", "Time": 1}, "DestroySelf"]}}})"),
                                            "test")
                             ->Instantiate();
    StepFrames(3);
    EXPECT_NEAR(rig.CameraTarget->Position().x, 5, 0.01);
    BattleWorld().Get<PositionData>(warden).Value = {8, 6, 0};
    StepFrames(2);
    EXPECT_NEAR(rig.CameraTarget->Position().x, 8, 0.01);
    // The unit goes in the middle of the one-second follow. The camera must stay at the last place
    // seen, x = 8, and the chart must still end on time: it is there about 0.6 seconds in and gone
    // by 1.2.
    BattleWorld().Destroy(warden);
    StepSeconds(0.5);
    EXPECT_NEAR(rig.CameraTarget->Position().x, 8, 0.01);
    EXPECT_TRUE(chart) << "the countdown goes on without the unit";
    StepSeconds(0.6);
    EXPECT_FALSE(chart);
    // The pool is shared and would otherwise keep an entry for the destroyed unit.
    EntityPool::Instance().Clear();
}

TEST_F(StoryCommands, PicturesMissilesSoundsAndBuildingWindowsDoTheirPart)
{
    SceneObject& picture = SceneObject::Create("Picture", &Game::HUD->Canvas->Object());
    WidgetGroup& group = picture.Add<WidgetGroup>();
    picture.Add<ClickListener>();
    // The first picture waits for a tap, the default; the second does not. The one-second wait at
    // the end keeps the chart alive while the second picture is looked at.
    const Handle shown = Play(R"([{"ShowImage": null, "Group": "Picture", "ClickListener": "Picture"},
        {"ShowImage": null, "Group": "Picture", "ClickListener": "Picture", "WaitClick": false}, {"Wait": 1},
        "DestroySelf"])");
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group.Alpha, 1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(group.Alpha, 1) << "it waits for the tap";
    PointerEvent tap;
    // Hands the tap straight to the listener. The first picture has been at full alpha since the
    // check at 0.5 seconds, so a value below 0.9 shortly afterwards shows that the second has
    // taken over the same group.
    picture.Require<ClickListener>().OnPointerClick(tap);
    StepSeconds(0.1);
    EXPECT_LT(group.Alpha, 0.9f) << "the second picture fades in afresh";
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group.Alpha, 0) << "and goes as the story moves on without waiting";
    EXPECT_TRUE(shown);

    SceneObject& missile = SceneObject::Create("Missile");
    // The missile in the scene serves as a pattern: it starts inactive and must still be so while
    // its copy is in the air.
    missile.SetActive(false);
    // Ten units at a speed of 10 take about one second, so the chart is still waiting after 0.5
    // seconds and gone after 2.
    missile.Add<MissileController>().Speed = 10;
    missile.SetPosition(Vec3{0, 10, 0});
    const Handle launch = Play(R"([{"CreateMissile": "Missile", "StartPoint": [0, 10, 0], "AttackPoint": [0, 0, 0]},
        {"PlayAudio": null, "SoundModuleType": "Sound", "AudioAsset": "Sound_Clock"}, "DestroySelf"])");
    StepSeconds(0.5);
    EXPECT_TRUE(launch);
    EXPECT_FALSE(missile.IsActiveSelf()) << "a copy flies";
    StepSeconds(1.5);
    EXPECT_FALSE(launch);
    EXPECT_TRUE(Game::Audio->AudioClips.Contains(AudioEnum::Sound_Clock));

    // Opened by hand, so that the last command of the chart has a dialog to close.
    Dialog::OpenDialog<PlacementTipDialog>();
    const Handle windows = Play(R"([{"ControlMotherBaseShow": null, "BuildingType": "WareHouse", "IsShow": true},
        {"ControlMotherBaseShow": null, "BuildingType": "WareHouse", "IsShow": false},
        {"ControlMotherBaseMaterialShow": null, "IsShow": false}, "DestroySelf"])");
    // A look soon after the start catches the window while it is open, since the next command
    // closes it again.
    StepSeconds(0.2);
    EXPECT_TRUE(Shows("WareHouseBuildingWindow"));
    StepSeconds(1.5);
    EXPECT_FALSE(Shows("WareHouseBuildingWindow"));
    EXPECT_FALSE(Shows("PlacementTipDialog"));
    EXPECT_FALSE(windows);
}

TEST_F(StoryCommands, ContentFaultsAreLoggedAndTheStoryGoesOn)
{
    // Three of these four commands log an error and one passes without. None may stop the story,
    // which the empty handle shows: DestroySelf stands last and was reached.
    const Handle chart = Play(R"([{"MoveCameraTo": "Nowhere", "Time": 1}, {"GetCharacterSkill": 999},
        {"LoadLevel": 9999}, {"GetItem": 424242}, "DestroySelf"])");
    StepFrames(3);
    EXPECT_FALSE(chart);
    EXPECT_EQ(Errors.Take().size(), 3u);
    EXPECT_FALSE(Player().CharacterSkills.Contains(999));
}

TEST_F(StoryCommands, AnItemIsLaidOutToBePickedUpUnlessItIsOwned)
{
    const Handle chart = Play(R"([{"GetItem": 20, "Position": [3, 4, 0]}, "DestroySelf"])");
    StepSeconds(0.5);
    EXPECT_FALSE(chart) << "the story does not wait for the pick-up";
    // The item lies in the scene as a Props object, and the player does not own it until that
    // object is tapped.
    std::vector<Props*> laid = SceneObject::FindAllOfType<Props>();
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0]->OriginalPos, (Vec3{3, 4, 0})) << "it leaps out of the given spot";
    EXPECT_FALSE(Player().HasItem(20));
    PointerEvent tap;
    laid[0]->OnPointerClick(tap);
    // The pick-up is not instant: a second is given for the item to reach the player and its
    // dialog to open.
    StepSeconds(1);
    EXPECT_TRUE(Player().HasItem(20));
    EXPECT_TRUE(Shows("NewItemDialog"));

    StepSeconds(1);
    Play(R"([{"GetItem": 20, "Position": [3, 4, 0]}, "DestroySelf"])");
    StepSeconds(0.5);
    EXPECT_TRUE(SceneObject::FindAllOfType<Props>().empty()) << "an owned item is not laid out again";
}

TEST_F(StoryCommands, AnItemWithoutAPickUpIsClaimedAtOnceAndAPlainOneWaitsForATapOnItself)
{
    // A template with nothing but a name: no Props and no ClickListener.
    m_Content.Add("screens/Test/Plain.json", R"({"Name": "Plain"})");
    // The config is handed out as const. The cast changes the loaded entry itself, so that the
    // charts played below find the new address.
    auto& pickUp = const_cast<AssetRef<Template>&>(Config<ItemDatabase>().FindItemConfig(20)->Prefab);
    pickUp.Address = "";
    Play(R"([{"GetItem": 20, "Position": [3, 4, 0]}, "DestroySelf"])");
    StepSeconds(0.5);
    EXPECT_TRUE(Player().HasItem(20));
    EXPECT_TRUE(Shows("NewItemDialog"));

    // Uses up the item claimed above. While the player owns it, the command would not lay it out
    // again.
    Player().UseItem(20, 1);
    pickUp.Address = "Test/Plain";
    Play(R"([{"GetItem": 20, "Position": [3, 4, 0]}, "DestroySelf"])");
    StepSeconds(0.5);
    SceneObject* plain = SceneObject::FindAnywhere("Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Position(), (Vec3{3, 4, 0}));
    EXPECT_FALSE(Player().HasItem(20));
    PointerEvent tap;
    // The template has no listener of its own, so the one required here must have been added by
    // the command.
    plain->Require<ClickListener>().OnPointerClick(tap);
    StepFrames(2);
    EXPECT_TRUE(Player().HasItem(20));
}

TEST_F(StoryCommands, ASkillGoesIntoTheFirstFreeSlotOnly)
{
    struct Case {
        int SkillA, SkillB;
        int ExpectedA, ExpectedB;
    };
    // The slots before, then after, with -1 for a free one. With both free the skill 3 goes into
    // A, and with 1 in A it goes into B. With 1 and 2 there is no room and nothing is pushed out.
    // In the last case B holds 3 already, so A stays free rather than getting it twice.
    const Case cases[] = {{-1, -1, 3, -1}, {1, -1, 1, 3}, {1, 2, 1, 2}, {-1, 3, -1, 3}};
    for (const Case& c : cases) {
        Player().EquipCharacterSkill.SkillA = c.SkillA;
        Player().EquipCharacterSkill.SkillB = c.SkillB;
        Play(R"([{"GetCharacterSkill": 3}, "DestroySelf"])");
        StepFrames(3);
        EXPECT_TRUE(Player().CharacterSkills.Contains(3));
        EXPECT_EQ(Player().EquipCharacterSkill.SkillA, c.ExpectedA) << c.SkillA << " " << c.SkillB;
        EXPECT_EQ(Player().EquipCharacterSkill.SkillB, c.ExpectedB) << c.SkillA << " " << c.SkillB;
        StepSeconds(1);
    }
    EXPECT_TRUE(Shows("NewSkillDialog"));
}

// The skill buttons belong to a battle: a skill that a story gives at the base or on the map leaves them hidden.
TEST_F(StoryCommands, ASkillGivenShowsItsButtonOnlyInABattle)
{
    for (const bool inBattle : {false, true}) {
        // Both rounds must start alike: without the skill, with free slots and hidden buttons.
        // Otherwise the second would see what the first left behind.
        Player().CharacterSkills.clear();
        Player().EquipCharacterSkill.SkillA = Player().EquipCharacterSkill.SkillB = -1;
        Hud().SetSkillActive(false);
        CenterControlComponent::IsLevelStart = inBattle;
        Play(R"([{"GetCharacterSkill": 3}, "DestroySelf"])");
        StepFrames(3);
        EXPECT_EQ(Player().EquipCharacterSkill.SkillA, 3);
        // Both buttons follow the battle flag, although only slot A has been given a skill.
        EXPECT_EQ(Hud().SkillA->Object().IsActive(), inBattle) << "in a battle: " << inBattle;
        EXPECT_EQ(Hud().SkillB->Object().IsActive(), inBattle) << "in a battle: " << inBattle;
    }
    // The flag is static and would outlive the test.
    CenterControlComponent::IsLevelStart = false;
}

TEST_F(StoryCommands, AFadeStartsFromItsColoursAlpha)
{
    HUDComponent& hud = *Game::HUD;
    // The first fade takes a second and starts clear, as its colour has an alpha of 0: halfway it
    // must be neither clear nor full. The second takes 0.5 seconds and is not waited for, so it
    // has to finish after the chart has gone.
    Play(R"([{"FadeScreen": 1, "FadeColor": [0, 0, 0, 0]}, {"FadeScreen": 0.5, "targetAlpha": 0,
        "waitUntilFinished": false}, "DestroySelf"])");
    StepSeconds(0.5);
    EXPECT_GT(hud.Screen->Alpha(), 0.1f);
    EXPECT_LT(hud.Screen->Alpha(), 0.9f);
    // At 1.1 seconds the second fade has just begun, so the screen is still nearly opaque.
    StepSeconds(0.6);
    EXPECT_GT(hud.Screen->Alpha(), 0.8f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(hud.Screen->Alpha(), 0);
    // A screen that has become clear is also switched off, not just left invisible.
    EXPECT_FALSE(hud.Screen->IsEnabled());
}

TEST_F(StoryCommands, APhoneCallWaitsForTheAnswerAndKeepsTheHudLockedUntilItEnds)
{
    Main& hud = Hud();
    // The phone can be tapped only once the delay of 2 seconds is over: not at 1 second, but at
    // 2.2. The chart then waits for the answer, not for the end of the call.
    const Handle chart = Play(R"([{"PhoneCall": "Test/Call", "Delay": 2},
        "DestroySelf"])");
    StepSeconds(1);
    EXPECT_FALSE(hud.SmartPhoneButton->IsInteractable());
    StepSeconds(1.2);
    ASSERT_TRUE(hud.SmartPhoneButton->IsInteractable());
    EXPECT_TRUE(chart);
    Tap("SmartPhoneButton");
    StepSeconds(1);
    EXPECT_FALSE(chart);
    EXPECT_FALSE(hud.SmartPhoneButton->IsInteractable());
    // While the call plays, the phone's window cannot be closed either.
    EXPECT_FALSE(The<Button>("SmartPhoneWindow/CloseButton").IsInteractable());
    // The story that rang has ended, and whoever played it lets go of the HUD; the call still holds it.
    const auto isHudLocked = [&hud] { return !hud.Object().Require<WidgetGroup>().Interactable; };
    hud.SetUIInteractable(true);
    EXPECT_TRUE(isHudLocked());
    StepSeconds(2);
    EXPECT_FALSE(hud.SmartPhoneButton->IsInteractable());
    // Eleven seconds after the tap, the call's wait of three is long over, and the phone, its
    // close button and the HUD must all be free again.
    StepSeconds(8);
    EXPECT_TRUE(hud.SmartPhoneButton->IsInteractable());
    EXPECT_TRUE(The<Button>("SmartPhoneWindow/CloseButton").IsInteractable());
    EXPECT_FALSE(isHudLocked());
}

TEST_F(StoryCommands, FlowchartEventsLockWhatTheyShouldOnlyWhileTheStoryPlays)
{
    const auto isHudLocked = [] { return !Game::MainHUD()->Object().Require<WidgetGroup>().Interactable; };
    // Runs one event as a list and steps two frames. `done` is set when the list ends, so if it is
    // true right after the call, the event had nothing to wait for. The routine keeps a reference
    // to `done`, which therefore has to outlive it.
    const auto start = [](std::shared_ptr<Event> event, bool& done) {
        done = false;
        StartRoutine(Forever, Event::RunEvent({std::move(event)}, {Forever, [&done] { done = true; }}));
        StepFrames(2);
    };
    // Gives an event of whatever type the three-second chart to play, and hands it back for
    // `start`.
    const auto call = [](auto event) {
        event->Flowchart.Address = "Test/Call";
        return event;
    };
    bool done = false;
    start(call(std::make_shared<ShowFlowChat>()), done);
    EXPECT_TRUE(isHudLocked());
    EXPECT_FALSE(SpawnQuad::Instance().CanControl);
    StepSeconds(3.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(isHudLocked());
    EXPECT_TRUE(SpawnQuad::Instance().CanControl);

    // Without a flowchart the event logs an error and ends at once, so the events after it in a
    // list are not held up.
    start(std::make_shared<ShowFlowChat>(), done);
    EXPECT_TRUE(done);
    EXPECT_EQ(Errors.Take(), std::vector<std::string>{"Flowchart 为NULL"});
    start(std::make_shared<ShowSceneFlowChat>(), done);
    EXPECT_TRUE(done);
    EXPECT_FALSE(isHudLocked());

    // With two units in the team there is nothing to guide, so the event ends without playing its
    // chart.
    Player().GetSelectTeam().UnitIds = {10000, 10001, -1, -1, -1, -1};
    Hud().RefreshTeam(Player().GetSelectTeam());
    start(call(std::make_shared<CheckTeamNeedGuide>()), done);
    EXPECT_TRUE(done);
    EXPECT_FALSE(isHudLocked());

    Player().UserWorld.BlackMarket.IsFirstOpen = true;
    start(call(std::make_shared<FirstUseBlackMarketGuide>()), done);
    EXPECT_TRUE(isHudLocked());
    // This guide locks the HUD but, unlike ShowFlowChat, leaves the camera free.
    EXPECT_TRUE(SpawnQuad::Instance().CanControl);
    // The mark of a first visit falls when the guide has ended, not when it starts.
    EXPECT_TRUE(Player().UserWorld.BlackMarket.IsFirstOpen);
    // A second ask while the guide plays, as a visit during the stall's own guide would make, plays nothing more.
    bool isSecondDone = false;
    start(call(std::make_shared<FirstUseBlackMarketGuide>()), isSecondDone);
    EXPECT_TRUE(isSecondDone);
    StepSeconds(3.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(Player().UserWorld.BlackMarket.IsFirstOpen);
    // The first visit is over by now, so the same event plays nothing.
    start(call(std::make_shared<FirstUseBlackMarketGuide>()), done);
    EXPECT_TRUE(done);

    // One unit in the team would call for the guide, but the only other kind, 10001, is taken from
    // the player first. Once it is unlocked below, the same event plays.
    Player().GetSelectTeam().UnitIds = {10000, -1, -1, -1, -1, -1};
    Hud().RefreshTeam(Player().GetSelectTeam());
    Player().ZombieDetailDic.Remove(10001);
    start(call(std::make_shared<CheckTeamNeedGuide>()), done);
    EXPECT_TRUE(done) << "without a kind to drag in, the guide could never end";
    EXPECT_FALSE(isHudLocked());
    Player().UnlockZombie(10001);
    start(call(std::make_shared<CheckTeamNeedGuide>()), done);
    EXPECT_TRUE(isHudLocked());
    EXPECT_FALSE(SpawnQuad::Instance().CanControl);
    StepSeconds(3.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(isHudLocked());
}

TEST_F(StoryCommands, MapEventsPlayTheStoryPlacedInTheMapAndSwitchItsObjects)
{
    // The object "Gate" is placed inactive, so its chart does not run by itself. The
    // SceneFlowchart gives it the key by which an event can find and start it.
    SceneObject& map = Template::FromData(Json::Parse(R"({"SceneFlowchart": {"Flowcharts": {"Gate": "Gate"}},
        "Children": [{"Name": "Yard", "Children": [{"Name": "Lamp"}]}, {"Name": "Gate", "Active": false,
            "Flowchart": {"Blocks": {"Start": [{"Wait": 1}, "DestroySelf"]}}}]})"),
                                          "test")
                           ->Instantiate();
    const Handle story = map.At("Gate");
    // The events look for their flowcharts and objects in the level system's current map, so it
    // must be set before the list runs.
    BattleWorld().System<LevelSystem>().CurrentMap = map;
    bool done = false;
    // The events run one after another. The key "None" and the path "Nowhere" match nothing and
    // must be passed over without an error, as the last check confirms. "Map/Lamp" has to find the
    // lamp although it lies under "Yard".
    StartRoutine(Forever, Event::RunEvent(FromJson<EventList>(Json::Parse(R"([
        {"$type": "ShowSceneFlowChat", "FlowchartKey": "Gate"}, {"$type": "ShowSceneFlowChat", "FlowchartKey": "None"},
        {"$type": "SetActive", "Path": {"Value": "Map/Lamp"}, "Active": false},
        {"$type": "SetActive", "Path": {"Value": "Nowhere"}, "Active": false},
        {"$type": "NewChapter", "Index": 0}])"),
                                                              "events"),
                                          {Forever, [&done] { done = true; }}));
    StepFrames(2);
    EXPECT_FALSE(Game::MainHUD()->Object().Require<WidgetGroup>().Interactable);
    // The lamp's turn comes after the placed story, which takes a second, so it is still on here.
    EXPECT_TRUE(map.At("Yard/Lamp").IsActiveSelf());
    StepSeconds(1.2);
    EXPECT_FALSE(story) << "the placed story has played and gone";
    EXPECT_TRUE(Game::MainHUD()->Object().Require<WidgetGroup>().Interactable);
    EXPECT_FALSE(map.At("Yard/Lamp").IsActiveSelf());
    EXPECT_TRUE(Shows("ChapterTitle"));
    EXPECT_FALSE(done) << "the list waits for the chapter's title";
    ASSERT_TRUE(StepUntil([&done] { return done; }, 10));
    EXPECT_FALSE(Shows("ChapterTitle"));
    EXPECT_TRUE(Errors.Take().empty());
}

TEST_F(StoryCommands, PropsAreClaimedOneByOneAndNeverTwice)
{
    int claims[2] = {};
    Handle<Props> props[3];
    for (int i = 0; i < 3; ++i) {
        SceneObject& prop = SceneObject::Create("Prop");
        props[i] = prop.Add<Props>();
        // `i` is captured by value, since the callback runs after the loop variable has gone. The
        // third prop gets no listener, as it is destroyed before the list starts.
        if (i < 2)
            prop.Add<ClickListener>().ClickCallback.Add(Forever, [&claims, i] { ++claims[i]; });
    }
    props[2]->Object().Destroy();
    bool done = false;
    // The destroyed prop stands in the middle, so the list has to get past an empty handle to
    // reach the last one.
    const EventList claimAll{std::make_shared<ClaimItem>(props[0]), std::make_shared<ClaimItem>(props[2]),
                             std::make_shared<ClaimItem>(props[1])};
    StartRoutine(Forever, Event::RunEvent(claimAll, {Forever, [&done] { done = true; }}));
    PointerEvent tap;
    // The player taps the last prop twice, once through the prop and once through its listener,
    // before the list gets to it. Its count must still end at 1.
    props[1]->OnPointerClick(tap);
    props[1]->Object().Require<ClickListener>().OnPointerClick(tap);
    StepSeconds(1.2);
    EXPECT_FALSE(done);
    EXPECT_TRUE(props[0]);
    // The first prop goes between 1.2 and 1.7 seconds. The list is done by then too: the last
    // prop, claimed by the tap, costs no further wait.
    StepSeconds(0.5);
    EXPECT_FALSE(props[0]);
    EXPECT_TRUE(done);
    EXPECT_EQ(claims[0], 1);
    EXPECT_EQ(claims[1], 1);

    // A prop with nothing to claim is tapped and not waited for.
    const Handle bare = SceneObject::Create("Prop").Add<Props>();
    done = false;
    StartRoutine(Forever, Event::RunEvent({std::make_shared<ClaimItem>(bare)}, {Forever, [&done] { done = true; }}));
    // The list is done within one frame, while the prop itself stays a little longer before it
    // goes.
    StepFrames(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(bare);
    StepSeconds(1.6);
    EXPECT_FALSE(bare);
}

TEST_F(StoryCommands, SpeechShowsEachSentenceInItsWindowAndNeverGoesBack)
{
    SceneObject& head = SceneObject::Create("Head");
    Label& text = SceneObject::Create("Speech", &head).Add<Label>();
    // The three sentences take 3, 4 and 2 seconds, 9 in all, but the clip lasts 11. The last
    // sentence must fill the rest, which the look at 10 seconds checks.
    Sequencer& cutScene =
        Template::FromData(Json::Parse(R"({"Sequencer": {"Tracks": {"Talk": [{"Dialogue": {"Sentences": [
            {"Content": "[Resident.Girl]", "Time": 3}, {"Content": "[Resident.Witch]", "Time": 4},
            {"Content": "[Resident.Neighbour]", "Time": 2}]},
            "ExposedReferenceTextMesh": "Head/Speech", "Length": 11}]}}})"),
                           "test")
            ->Instantiate()
            .Require<Sequencer>();
    cutScene.Play();
    const std::pair<float, const char*> shown[] = {{2, "The Girl"},  {3, "The Girl"},    {3.5, "The Girl"},
                                                   {5, "The Witch"}, {8.5, "Neighbour"}, {10, "Neighbour"}};
    float at = 0;
    for (const auto& [seconds, line] : shown) {
        // The table holds times from the start, so the step is the difference: from 3.5 to 5 it is
        // 1.5 seconds.
        StepSeconds(seconds - at);
        at = seconds;
        EXPECT_EQ(text.Text(), line) << seconds;
        EXPECT_TRUE(head.IsActiveSelf());
    }
    StepSeconds(2);
    // The end of the clip hides the label's parent, not just the text.
    EXPECT_FALSE(head.IsActiveSelf());
}

TEST_F(StoryCommands, CutSceneClipsFadeTheSubtitleAndMoveTheCamera)
{
    SpawnQuad& rig = SpawnQuad::Instance();
    Label& subtitle = SceneObject::Create("Subtitle", &Game::HUD->Canvas->Object()).Add<Label>();
    subtitle.SetAlpha(0);
    // The tracks run side by side. The last one holds clips whose targets do not exist, to show
    // that they leave the other tracks undisturbed.
    Sequencer& cutScene = Template::FromData(Json::Parse(R"({"Sequencer": {"Tracks": {
        "Lines": [{"SwitchSubTitle": "[Resident.Girl]", "SubTitleText": "Subtitle", "Length": 2},
                  {"SwitchSubTitle": "", "SubTitleText": "Subtitle", "At": 3, "Length": 1}],
        "Camera": [{"MoveCameraTarget": [30, 40, 0], "Length": 0.1}, {"SetCameraConfinerEnable": false, "At": 0.5},
                   {"SetCameraConfinerEnable": true, "At": 1}],
        "Marks": [{"SetGoal": 2, "Length": 1}, {"AddComponent": "Props", "Length": 1}],
        "Broken": [{"SwitchSubTitle": "[Resident.Girl]", "SubTitleText": "Nowhere", "Length": 1},
                   {"AddPassenger": "Nowhere", "UnitId": 0, "Count": 1},
                   {"Dialogue": {"Sentences": [{"Content": "[Resident.Girl]", "Time": 2}]},
                    "ExposedReferenceTextMesh": "Nowhere", "Length": 2}]}}})"),
                                             "test")
                              ->Instantiate()
                              .Require<Sequencer>();
    cutScene.Play();
    // A quarter of a second in, the subtitle is still fading in, while the camera clip of 0.1
    // seconds has already arrived.
    StepSeconds(0.25);
    EXPECT_EQ(subtitle.Text(), "The Girl");
    EXPECT_GT(subtitle.Alpha(), 0.1f);
    EXPECT_LT(subtitle.Alpha(), 0.9f);
    EXPECT_NEAR(rig.CameraTarget->Position().x, 30, 0.01);
    EXPECT_NEAR(rig.CameraTarget->Position().y, 40, 0.01);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(subtitle.Alpha(), 1);
    EXPECT_FALSE(rig.VirtualCamera->IsConfinerEnabled);
    EXPECT_EQ(rig.VirtualCamera->Follow.Get(), &cutScene.Object()) << "off the map, the view follows the cut-scene";
    StepSeconds(0.5);
    EXPECT_TRUE(rig.VirtualCamera->IsConfinerEnabled);
    EXPECT_EQ(rig.VirtualCamera->Follow.Get(), rig.CameraTarget.Get());
    // 2.75 seconds in, the first line ended at 2 and the next starts at 3, so nothing may be seen.
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(subtitle.Alpha(), 0);
    StepSeconds(0.6);
    EXPECT_EQ(subtitle.Text(), "");
    EXPECT_GT(subtitle.Alpha(), 0.1f) << "an empty line fades in and out all the same";
    const std::vector<std::string> errors = Errors.Take();
    // Checked on its own because Each also matches an empty list.
    EXPECT_FALSE(errors.empty());
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("Nowhere"))) << "only the clips that name nothing fail";

    // The cut-scene left the camera at x = 30. Halfway through the glide to 40 it must be on its
    // way, neither still at the start nor already there.
    Play(R"([{"MoveCameraToPos": [40, 40, 0], "Time": 1}, "DestroySelf"])");
    StepSeconds(0.5);
    EXPECT_GT(rig.CameraTarget->Position().x, 30.5f) << "the glide starts where the cut-scene put the camera";
    EXPECT_LT(rig.CameraTarget->Position().x, 39.5f);
}

} // namespace
} // namespace Gloamrun
