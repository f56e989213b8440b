/*
 * Plays zombie deployment by touch on a small open map and checks what a tap costs, places,
 * refuses or drops, along with the zoom limits. The fixture ends the running level and lays out
 * its own field, then gives the player control and 100 Energy. Tests edit the unit's configuration
 * in place, tap or hold at a world point, and compare the count of zombies and the Energy.
 */
#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "config/units/UnitDatabase.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/widgets/WorldText.h"
#include "game/CenterControlComponent.h"
#include "game/SpawnQuad.h"
#include "game/SpawnTipComponent.h"
#include "game/support/GameTest.h"
#include "game/support/TestMap.h"
#include "levels/goals/GoalComponent.h"
#include "meta/team/UnitSlot.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

// Centre of the free cell (3, 15); its right neighbour (4, 15) is the one that the fixture blocks.
constexpr Vec2 Middle{3.5f, 15.5f};
constexpr Vec2 Wall{4.5f, 15.5f};

// An open field with one blocked cell, on which nothing moves and no Energy comes in.
class Deployment : public GameTest {
protected:
    Deployment()
    {
        SkipToBase();
        BattleWorld().System<LevelSystem>().EndLevel(nullptr);
        StepFrames(2);
        SetOpenMap(BattleWorld(), 30, 30);
        MapSystem::PathFindingGrid.SetGridObject(4, 15, {});
        // Reaches 10 units left of the grid, so a tap at x = -1 can be in view and yet out of
        // bounds.
        SpawnQuad::Instance().SetMapRect({{-10, 0}, {30, 30}}, {Middle, 0});
        SpawnQuad::Instance().SetVirtualCameraOrthographicSize(10);
        CenterControlComponent::SetLevelStatus(true);
        Player().SetCurrencyValue(CurrencyType::Energy, 100);
        StepFrames(2);
    }

    // Gives write access to the shared configuration entry itself, so an edit reaches the game's
    // code without a reload. The id must exist in the database, because the result is dereferenced
    // unchecked.
    static UnitDataConfig& Kind(int id = Constant::DefaultZombieUnitId)
    {
        return const_cast<UnitDataConfig&>(*Config<UnitDatabase>().FindUnit(id));
    }
    static UnitSlot& Slot() { return *Game::CenterControl->SelectUnitSlot; }
    static double Energy() { return Player().GetCurrencyValue(CurrencyType::Energy); }
    static int Zombies() { return BattleWorld().Query<>().All<ZombieData>().Count(); }

    // Waiting until the tip has gone matters for the next call, which could otherwise take an old
    // tip for its own.
    static void ExpectRefusal(Vec2 point, std::string_view tip)
    {
        const auto before = std::pair(Energy(), Zombies());
        TapWorld(point);
        EXPECT_TRUE(Says(tip)) << tip;
        EXPECT_EQ(std::pair(Energy(), Zombies()), before) << tip;
        StepSeconds(0.5);
        EXPECT_FALSE(Says(tip)) << tip;
    }

    // The touch is cancelled, not lifted, so its end does not count as a tap and what appears
    // comes from holding.
    static void HoldFor(double seconds)
    {
        const Vec2 pixel = Camera::Main().WorldToScreen(Middle);
        Input::FeedTouchDown(0, pixel);
        StepSeconds(seconds);
        Input::FeedCancelTouches();
        StepFrames(2);
    }
};

TEST_F(Deployment, ATapPaysAndPlacesInTheFrameOfItsEnd)
{
    Kind().UpgradeConfigs = {{.SpawnCount = 5}};
    const Vec2 pixel = Camera::Main().WorldToScreen(Middle);
    Input::FeedTouchDown(0, pixel);
    StepFrames();
    Input::FeedTouchUp(0, pixel);
    StepFrames();
    EXPECT_EQ(Zombies(), 5);
    EXPECT_EQ(Energy(), 100 - Kind().EnergyCost);

    Player().ModifyStatValue(StatType::SummonNoCost, 1);
    Player().ModifyStatValue(StatType::AdditionalSummon, 1);
    TapWorld(Middle);
    // One additional summon doubles the batch: 5 + 2 * 5 = 15, at no cost.
    EXPECT_EQ(Zombies(), 15);
    EXPECT_EQ(Energy(), 100 - Kind().EnergyCost);
    // The goal counts two taps, while the statistic below counts batches: 1 + 2 = 3.
    EXPECT_EQ(Game::Goal->SpawnCount[Kind().UnitId], 2);
    EXPECT_EQ(Player().AnalyzeData.GetInt("ZombieSpawn"), 3);
}

TEST_F(Deployment, EachRefusalShowsItsTipAndChangesNothing)
{
    ExpectRefusal({-1, 15}, "Out of bounds");
    ExpectRefusal(Wall, "No room here");

    // From here the obstacles pile up without being removed, which also tests their rank: lack of
    // Energy goes before the limit, recharging before Energy, and the seal before all, even on the
    // blocked cell.
    Kind().UpgradeConfigs = {{.MaxSpawnCount = 1}};
    TapWorld(Middle);
    ExpectRefusal(Middle, "No more of these");
    Player().SetCurrencyValue(CurrencyType::Energy, 1);
    ExpectRefusal(Middle, "Not enough Energy");
    Slot().CurrentTime = 9;
    ExpectRefusal(Middle, "Not ready yet");
    Slot().SetSealState(true);
    ExpectRefusal(Wall, "This zombie is sealed");
}

TEST_F(Deployment, ATipByTheScreensEdgeKeepsItsWordsOnTheScreen)
{
    const Box view = Camera::Main().View();
    TapWorld({view.Min.x + 0.2f, Middle.y});
    const std::vector<WorldText*> tips = Game::SpawnTip->Object().GetAllInChildren<WorldText>();
    ASSERT_EQ(tips.size(), 1u);
    const WorldText& tip = *tips.front();
    // The text is centred on its object, so half its width in world units, scale included, must
    // fit between its position and the view's left edge.
    const float halfWidth = tip.PreferredWidth() * tip.UnitsPerPoint * tip.Object().LocalScale().x / 2;
    EXPECT_GE(tip.Object().Position().x - halfWidth, view.Min.x);
    EXPECT_FLOAT_EQ(tip.Object().Position().y, Middle.y);
}

TEST_F(Deployment, EveryThirdDeploymentOfASwitchingKindBringsTheOther)
{
    constexpr int OtherId = Constant::DefaultZombieUnitId + 1;
    Kind().UpgradeConfigs = {{.SummonCountBeforeSwitch = 2, .SwitchUnitId = OtherId}};
    Kind(OtherId).UpgradeConfigs = {{.SpawnCount = 10}};
    // Two deployments bring 1 each and the third brings the other kind's 10. Then the count starts
    // over: 13, 14, 24.
    for (const int total : {1, 2, 12, 13, 14, 24}) {
        TapWorld(Middle);
        EXPECT_EQ(Zombies(), total);
    }
}

TEST_F(Deployment, InspirationTurnsUpAtMostTwiceAndOnlyAfterTenKills)
{
    // Free summons, so that 150 taps do not run out of Energy.
    Player().ModifyStatValue(StatType::SummonNoCost, 1);
    // Clears the count of drops already given, so both runs start alike. Ten kills are not yet
    // enough, and at eleven the 150 tries stop at the cap of two.
    const auto dropsAfter = [](int kills) {
        LevelSystem::LevelAnalyzeData.emplace().KillCount = kills;
        Game::Goal->AlreadyGet = 0;
        for (int tap = 0; tap < 150; ++tap)
            TapWorld(Middle);
        return Game::Goal->AlreadyGet;
    };
    EXPECT_EQ(dropsAfter(10), 0);
    const double before = Player().GetCurrencyValue(CurrencyType::Inspiration);
    EXPECT_EQ(dropsAfter(11), 2);
    // The drops reach the player's currency only after a while.
    StepSeconds(10);
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Inspiration), before + 2);
}

TEST_F(Deployment, OffTheLevelMapTheZoomKeepsAUnitWithinTheMap)
{
    SpawnQuad& rig = SpawnQuad::Instance();
    // The size is half the view's height. A map 30 high allows 15, less the unit of margin: 14.
    // Too small a size is raised to 7, and NaN ends at the upper limit.
    for (const auto& [asked, got] : {std::pair{100.0f, 14.0f}, {1.0f, 7.0f}, {NAN, 14.0f}}) {
        rig.SetVirtualCameraOrthographicSize(asked);
        EXPECT_EQ(rig.VirtualCamera->Size, got) << asked;
    }
    rig.SetMapRect({{0, 0}, {10, 10}}, {5, 5, 0});
    // A height of 10 would allow 5 - 1 = 4, below the minimum of 7.
    EXPECT_EQ(rig.VirtualCamera->Size, 7) << "the least size wins on a map smaller than it";
}

TEST_F(Deployment, AHeldFingerPoursOnlyWhileThePlayerHasControlOfALevel)
{
    // 1.5 seconds would be long enough to pour, as the 1.3 at the end are, so here the missing
    // control or level must be what prevents it. The 0.9 seconds then fail by their length alone.
    SpawnQuad::Instance().CanControl = false;
    HoldFor(1.5);
    SpawnQuad::Instance().CanControl = true;
    CenterControlComponent::IsInLevel = false;
    HoldFor(1.5);
    CenterControlComponent::IsInLevel = true;
    HoldFor(0.9);
    EXPECT_EQ(Zombies(), 0);
    HoldFor(1.3);
    EXPECT_GT(Zombies(), 5);
}

} // namespace
