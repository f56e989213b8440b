/*
 * Checks the map screen by changing its data and having its signs built anew. The fixture goes to
 * the map first and then puts six plain levels into the shared config, so the cases edit progress
 * or levels and call RebuildSigns before they look at the result. What they look at is the scene
 * itself: the signs, the lines between them, the camera and the clouds. Taps and touches go in by
 * world or screen position, and frames are stepped by hand, so whatever takes time has to be
 * stepped through before it can be checked.
 */
#include "config/levels/ChapterDatabase.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SceneLine.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Rect.h"
#include "framework/utility/Coroutine.h"
#include "game/CenterControlComponent.h"
#include "game/LevelScene.h"
#include "game/SceneComponent.h"
#include "game/Sign.h"
#include "game/SpawnQuad.h"
#include "game/support/GameTest.h"
#include "levels/dialogs/LevelDialog.h"
#include "story/Event.h"
#include "ui/hud/ChapterStoryUI.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"

namespace {

using namespace Gloamrun;
using namespace Testing;
using testing::ElementsAre;

// The map with six plain levels in a row, whatever the campaign makes of them. All are unlocked.
class LevelMap : public GameTest {
protected:
    // The map is already up when the levels are replaced, so the signs of these six come with the
    // first RebuildSigns of a test.
    LevelMap()
    {
        SkipToMap();
        Player().UnlockLevelIds = {2, 3, 4, 5, 6, 7};
        // The whole config is replaced, so the fields not named here fall back to their defaults.
        // The name is read before the assignment and survives it. Positions rise by 3 from level
        // to level: level 2 lies at y = -7, level 4 at -1 and level 7 at 8.
        for (const int id : Player().UnlockLevelIds)
            Level(id) = {
                .Id = id, .Name = Level(id).Name, .Position = {-11, id * 3 - 13, 0}, .NextLineLevel = {id + 1}};
    }

    // Casts away const to give the config that the game itself looks up, so a change made through
    // this reference is what the map reads. The id must be in the database, as the pointer found
    // is dereferenced unchecked.
    static LevelDataConfig& Level(int id)
    {
        return const_cast<LevelDataConfig&>(*Config<ChapterDatabase>().FindLevelDataConfig(id));
    }
    static LevelScene& Map() { return *Game::CenterControl->LevelScene; }
    static SpawnQuad& Surface() { return SpawnQuad::Instance(); }

    // Counts how often it has been played.
    struct CountingEvent : Event {
        explicit CountingEvent(int& runs) : Runs(runs) {}

        Routine Invoke() const override
        {
            ++Runs;
            co_return;
        }

        // Being a reference, it lets the const Invoke raise the test's own counter.
        int& Runs;
    };

    // Shows the map again, even if it is already up, and returns the ids of the signs in the order
    // in which the search finds them. ElementsAre compares that order too.
    static std::vector<int> RebuildSigns()
    {
        Game::CenterControl->SetLevelMapVisible(true);
        // Signs are looked up after these frames, not straight after the call, so that work spread
        // over a few frames is done by then.
        StepFrames(8);
        std::vector<int> ids;
        for (const Sign* sign : SceneObject::FindAllOfType<Sign>())
            ids.push_back(sign->LevelDataConfig->Id);
        return ids;
    }
};

TEST_F(LevelMap, ShowsTheSignsAndPathsOfThePlayersProgress)
{
    // Levels 2, 3 and 5 count as completed, which makes 4 the first open one.
    Player().CompleteLevelDetailDic[2] = Player().CompleteLevelDetailDic[3] =
        Player().CompleteLevelDetailDic[5] = {0, 1};
    // A completed story level gets no sign, and level 7 takes the place of level 6. Of the six
    // unlocked levels that leaves 2, 3, 4 and 7.
    Level(5).LevelType = LevelType::Story;
    Level(7).ReplaceSceneId = 6;
    EXPECT_THAT(RebuildSigns(), ElementsAre(2, 3, 4, 7));
    EXPECT_TRUE(Map().SignDictionary[2]->At("Sign/LevelStage").IsActive());
    EXPECT_FALSE(Map().SignDictionary[4]->At("Sign/LevelStage").IsActive());
    EXPECT_EQ(Map().Map->GetAllInChildren<SceneLine>().size(), 4u) << "two paths, each with its shadow";
    // The marker of the new level stands above the sign of level 4: -1 + 1.135 = 0.135.
    EXPECT_FLOAT_EQ(Map().Map->At("NewLevel_active").Position().y, Level(4).Position.y + 1.135f);
}

TEST_F(LevelMap, PointsOutTheFirstTimeLimitedLevelOnce)
{
    // With no level unlocked, a sign can come only from the chapter's time-limited levels. Level 3
    // has failed already, so level 2 alone gets one.
    Player().UnlockLevelIds.clear();
    Level(2).LevelType = Level(3).LevelType = LevelType::TimeLimit;
    Player().UserWorld.ChapterInfos = {
        {.LimitLevelInfos = {{.Id = 2, .Position = {-9, -2, 0}}, {.Id = 3, .LevelStatus = LevelStatus::Failed}}}};
    EXPECT_THAT(RebuildSigns(), ElementsAre(2));
    // The player cannot move the map while the camera is on its way to the level, and gets control
    // back by the time the words appear. The camera ends at the position in the player's record,
    // (-9, -2), not at the config's (-11, -7).
    EXPECT_FALSE(Surface().CanControl);
    ASSERT_TRUE(StepUntil([] { return Says("A passing"); }));
    EXPECT_TRUE(Surface().CanControl);
    EXPECT_EQ(Camera::Main().Position, Vec2(-9, -2));

    // The level has been pointed out by now, so a second visit leaves the control with the player
    // from the start.
    RebuildSigns();
    EXPECT_TRUE(Surface().CanControl);
}

// A sign at the top of the map, where no view can lift it clear of the chapter's panel, is shown beside the panel.
TEST_F(LevelMap, PointsOutATimeLimitedLevelClearOfTheChaptersPanel)
{
    Player().UnlockLevelIds.clear();
    Level(2).LevelType = LevelType::TimeLimit;
    const Vec3 top{-13.2f, 12.4f, 0};
    Player().UserWorld.ChapterInfos = {{.LimitLevelInfos = {{.Id = 2, .Position = top}}}};
    RebuildSigns();
    ASSERT_TRUE(StepUntil([] { return Says("A passing"); }));
    const Box panel = Engine::Rect::Of(Game::MainHUD()->ChapterStoryUi->Object()).ScreenBounds();
    // The sign reaches 1.3 to either side of its position, 1.4 up and 1.65 down. At (-13.2, 12.4)
    // its corners are (-14.5, 13.8) and (-11.9, 10.75) in the world.
    const Vec2 topLeft = Camera::Main().WorldToScreen(Vec2{top} + Vec2{-1.3f, 1.4f});
    const Vec2 bottomRight = Camera::Main().WorldToScreen(Vec2{top} + Vec2{1.3f, -1.65f});
    // Screen y grows upwards, so the lowest corner is made of the left x and the bottom y.
    const Box sign{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    EXPECT_FALSE(sign.Overlaps(panel)) << "the sign lies under the chapter's panel";
    EXPECT_GT(sign.Min.x, 0);
    EXPECT_LT(sign.Max.x, static_cast<float>(Screen::Width()));
    EXPECT_LT(sign.Max.y, static_cast<float>(Screen::Height()));
}

TEST_F(LevelMap, ASignOpensOneBriefingAndFollowsItsTimeLimitedLevel)
{
    // Set beforehand, so that the test can tap right after the rebuild instead of waiting for the
    // level to be pointed out.
    Player().HasArisingLimitLevel = true;
    Player().UnlockLevelIds.clear();
    Level(2).LevelType = LevelType::TimeLimit;
    Player().UserWorld.ChapterInfos = {{.LimitLevelInfos = {{.Id = 2, .Position = {-9, 2, 0}}}}};
    RebuildSigns();
    // Two taps before the briefing is up must still open a single one.
    TapWorld({-9, 2});
    TapWorld({-9, 2});
    StepSeconds(1);
    ASSERT_EQ(SceneObject::FindAllOfType<LevelDialog>().size(), 1u);
    SceneObject::FindOfType<LevelDialog>()->Hide();
    StepSeconds(1);

    // A third tap, after the briefing was hidden, has to open it again: the sign must have been
    // released.
    TapWorld({-9, 2});
    StepSeconds(1);
    EXPECT_EQ(Player().LevelMapCameraPos, Vec3(-9, 2, 0));
    const LevelDialog* briefing = SceneObject::FindOfType<LevelDialog>();
    ASSERT_TRUE(briefing);
    // The map is hidden while the briefing is open. Its failure action must still reach the
    // level's entry in the player's data.
    Game::CenterControl->SetLevelMapVisible(false);
    StepFrames();
    briefing->LevelFailedAction();
    EXPECT_EQ(Player().UserWorld.ChapterInfos[0].LimitLevelInfos[0].LevelStatus, LevelStatus::Failed);
}

TEST_F(LevelMap, OnlyTheLastSignTappedOpensItsBriefingAndNoneOnceALevelLoads)
{
    RebuildSigns();
    // Centres the view on level 3, at y = -4, so that its neighbours at -7 and -1 are near enough
    // to be tapped.
    Surface().CameraTarget->SetPosition(Level(3).Position);
    StepSeconds(1);
    const auto signOf = [](int id) -> Sign& { return Map().SignDictionary[id]->At("Sign").Require<Sign>(); };
    // The second tap comes before the first has opened anything, and takes its place.
    TapWorld(Level(2).Position);
    TapWorld(Level(3).Position);
    StepSeconds(1);
    ASSERT_EQ(SceneObject::FindAllOfType<LevelDialog>().size(), 1u);
    EXPECT_FALSE(signOf(2).HasClick) << "the sign that was passed over can be tapped again";
    SceneObject::FindOfType<LevelDialog>()->Hide();
    StepSeconds(1);

    // The loading screen comes up between the tap and the briefing, which must then stay away and
    // leave the sign ready for another tap.
    TapWorld(Level(4).Position);
    Game::HUD->Loading->Show(LoadingStageType::Map);
    StepSeconds(1);
    EXPECT_TRUE(SceneObject::FindAllOfType<LevelDialog>().empty());
    EXPECT_FALSE(signOf(4).HasClick);
}

TEST_F(LevelMap, ASignsPopUpShrinksAwayAtTheFirstPressOfItsBackdrop)
{
    RebuildSigns();
    Sign& sign = Map().SignDictionary[2]->At("Sign").Require<Sign>();
    // Set by hand, since no tap opens the pop-up here. Its return to false at the end shows that
    // closing releases the sign.
    sign.HasClick = true;
    sign.ShowLevelDialog(true, 0);
    StepFrames(2);
    // A handle turns false once its object is destroyed, so it can be asked about the pop-up after
    // that is gone.
    const Handle<SceneObject> popUp = sign.LevelDialog;
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->Parent(), Game::HUD->UiAdapter.Get());

    Button& backdrop = popUp->Require<Button>();
    backdrop.Press();
    // After 0.15 seconds the pop-up is smaller but still there. The second press comes then, and
    // 0.12 seconds later it is gone. Had that press begun the shrinking anew, the pop-up would
    // still be there, as it was 0.15 seconds after the first.
    StepSeconds(0.15);
    EXPECT_LT(popUp->LocalScale().x, 1);
    backdrop.Press();
    StepSeconds(0.12);
    EXPECT_FALSE(popUp) << "the second press has not started the shrinking over";
    EXPECT_FALSE(sign.HasClick);
}

TEST_F(LevelMap, PansAndZoomsWithinTheChaptersRectangle)
{
    Player().CurrentChapterIndex = 2;
    RebuildSigns();
    // The rectangle is 32 wide and 30 high around (-5, 0), so x runs from -21 to 11 and y from -15
    // to 15.
    EXPECT_EQ(Surface().VirtualCamera->Confiner, Box::FromCenter({-5, 0}, {32, 30}));

    // The drag begins on a sign, which must not keep the map from moving.
    const Vec2 onASign = Camera::Main().WorldToScreen(Level(6).Position);
    Input::FeedTouchDown(0, onASign);
    StepFrames();
    // A short move first, then one far beyond the edge. Dragging left moves the view right, until
    // its right edge meets x = 11: the centre then stops half a view's width before that.
    for (const float x : {-50.0f, -9000.0f}) {
        Input::FeedTouchMove(0, onASign + Vec2{x, 0});
        StepFrames();
    }
    EXPECT_FLOAT_EQ(Surface().CameraTarget->Position().x, 11 - Camera::Main().HalfExtents().x);
    Input::FeedTouchUp(0, onASign);
    StepFrames();

    // The fingers start 100 pixels apart. Spread to 150 they give a camera size of 9, at 500 it is
    // 7, and pinched to 10 it is 15: the wider the fingers, the smaller the piece of map in view.
    Input::FeedTouchDown(0, {500, 960});
    Input::FeedTouchDown(1, {600, 960});
    StepFrames(2);
    for (const auto& [x, size] : {std::pair{650.0f, 9.0f}, {1000.0f, 7.0f}, {510.0f, 15.0f}}) {
        Input::FeedTouchMove(1, {x, 960});
        StepFrames();
        EXPECT_FLOAT_EQ(Camera::Main().Size, size);
    }
}

// Between the chapter's panel at the top and the buttons at the bottom, on the screen (in pixels, y up).
bool ShowsClearOfTheHud(Vec2 point)
{
    const Main& hud = *Game::MainHUD();
    // With y up, the panel's lower edge is its minimum and the buttons' upper edge their maximum.
    const float panelBottom = Engine::Rect::Of(hud.ChapterStoryUi->Object()).ScreenBounds().Min.y;
    const float buttonsTop = hud.StoreButton->GetRect().ScreenBounds().Max.y;
    const Vec2 pixel = Camera::Main().WorldToScreen(point);
    // A point exactly on an edge counts as covered. One point is tested, not the whole extent of a
    // sign.
    return pixel.x > 0 && pixel.x < static_cast<float>(Screen::Width()) && pixel.y > buttonsTop &&
           pixel.y < panelBottom;
}

TEST_F(LevelMap, OpensOnTheNextLevelsSignUnlessTheRememberedViewShowsIt)
{
    Player().CompleteLevelDetailDic[2] = {0, 1};
    // The remembered view lies 16 above level 3, the next to play at y = -4, and does not show it.
    // The map must open elsewhere.
    Player().LevelMapCameraPos = {-11, 12, 0};
    RebuildSigns();
    EXPECT_TRUE(ShowsClearOfTheHud(Level(3).Position));

    // Only 1 away from level 3, this view shows it already, so it has to be kept exactly.
    Player().LevelMapCameraPos = {-11, -3, 0};
    RebuildSigns();
    EXPECT_EQ(Vec2(Surface().CameraTarget->Position()), Vec2(-11, -3));
    EXPECT_TRUE(ShowsClearOfTheHud(Level(3).Position));

    // A new chapter opens on its own first level, though one of the last is still open.
    Player().CurrentChapterIndex = 1;
    Player().UnlockLevelIds.push_back(100);
    RebuildSigns();
    EXPECT_TRUE(ShowsClearOfTheHud(Level(100).Position));
    EXPECT_FALSE(ShowsClearOfTheHud(Level(3).Position));
}

TEST_F(LevelMap, TheStormHangsOverTheMapUntilTheBaseHasBeenDefended)
{
    const SceneObject& storm = Map().Object().At("Clouds/Storm");
    EXPECT_TRUE(storm.IsActiveSelf());
    // Runs what the completion of level 2016 would run, without playing it.
    Utility::Coroutine::Run(Event::RunEvent(Level(2016).OnLevelFirstCompleteEvents, {}));
    StepFrames();
    // The storm is looked at again after the map has been hidden and shown once more.
    Game::CenterControl->SetLevelMapVisible(false);
    RebuildSigns();
    EXPECT_FALSE(storm.IsActiveSelf());
}

TEST_F(LevelMap, PlaysALevelsMapStoryOnlyTheFirstTimeItsSignIsPlaced)
{
    int runs = 0;
    Level(3).OnEnterMapEvents = {std::make_shared<CountingEvent>(runs)};
    RebuildSigns();
    // The second visit places the sign again, but the player's record already holds this trigger
    // for level 3, so the count stays at 1.
    RebuildSigns();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Player().LevelEventHasTrigger(3, TriggerTime::OnEnterMap));
}

TEST_F(LevelMap, OpensTheNextChapterAsSoonAsItsTurnComes)
{
    const std::string finale = Config<ChapterDatabase>().ChapterStories.at(0).MainStories.back().Id;
    // The story is unlocked first, because the detail asked for next is dereferenced at once.
    Player().UnlockMainStory(finale);
    Player().GetMainStoryDetail(finale)->IsComplete = true;
    RebuildSigns();
    const std::optional<Box> firstChapter = Surface().VirtualCamera->Confiner;

    // Entering the map is what moves the player on from a finished chapter. The rebuild before it
    // served to note the first chapter's ground.
    Game::Scene->OnEnterMap();
    StepFrames(2);
    ASSERT_EQ(Player().CurrentChapterIndex, 1);
    const std::optional<Box> opened = Surface().VirtualCamera->Confiner;
    EXPECT_NE(opened, firstChapter);
    // Noted right after the chapter opened and compared after a rebuild: opening it in place and
    // visiting it later must come to the same result.
    const float frontier = Map().Object().At("Clouds/Frontier").Position().x;
    RebuildSigns();
    EXPECT_EQ(Surface().VirtualCamera->Confiner, opened) << "the same ground as on the next visit";
    EXPECT_EQ(Map().Object().At("Clouds/Frontier").Position().x, frontier) << "and the same clouds";
}

} // namespace
