// The values and steps that know the game's own rules.

#include "../../tests/game/support/Shortcuts.h"
#include "Deployment.h"
#include "Gestures.h"
#include "Session.h"
#include "Vocabulary.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/GameUtility.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Host.h"
#include "engine/input/Raycaster.h"
#include "framework/audio/AudioComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/CenterControlComponent.h"
#include "game/DebugTools.h"
#include "game/Game.h"
#include "game/SpawnQuad.h"
#include "levels/goals/GoalComponent.h"
#include "levels/goals/GoalComponents.h"
#include "meta/base/MotherBaseController.h"
#include "player/UserData.h"

namespace Playtest {
namespace {

using namespace Gloamrun;
namespace Shortcuts = Testing::Shortcuts;

// Asking for the player before the login would make a new one.
UserData& Player()
{
    if (!UserData::HasInstance())
        Fail("nobody has logged in");
    return UserData::Instance();
}

// Takes one word and reads it as a name of the given enum. The word is used up before the name is
// tested, and an unknown name fails the step or the reading.
template <class Enum>
Enum TakeName(Words& words)
{
    const std::string name = words.Take();
    const std::optional<Enum> value = ParseEnum<Enum>(name);
    if (!value)
        Fail("\"{}\" is no name that fits here", name);
    return *value;
}

int TakeInt(Words& words)
{
    // The cast drops any fraction, so 2.9 becomes 2.
    return static_cast<int>(words.TakeNumber());
}

// Widens counts and floats to double and fixes the return type, so that the lambdas below return a
// Reading without having to say so.
Reading Number(double value)
{
    return value;
}

// Each value joins a word with a function that receives the words after it. Those that need no
// argument leave the parameter unnamed and take nothing from it.
const Value Place("place", [](Words&) -> Reading { return Shortcuts::CurrentPlace(); });
const Value Ringing("ringing", [](Words&) { return Truth(Shortcuts::IsPhoneRinging()); });
// Reads -1 while there is no level data, so a condition can also ask for that state.
const Value Level("level",
                  [](Words&) { return Number(Game::Goal->LevelDataConfig ? Game::Goal->LevelDataConfig->Id : -1); });
const Value Fighting("fighting", [](Words&) { return Truth(CenterControlComponent::IsLevelStart); });
const Value Zombies("zombies", [](Words&) { return Number(LevelSystem::ZombieCount); });
const Value Enemies("enemies", [](Words&) { return Number(LevelSystem::EnemyCount); });
const Value Kills("kills", [](Words&) { return Number(LevelSystem::DeadCount); });
// Without a level's analysis there is nothing to count, which reads as 0.
const Value Deployed("deployed", [](Words&) {
    return Number(LevelSystem::LevelAnalyzeData ? LevelSystem::LevelAnalyzeData->SummonCount : 0);
});
// The stored index counts from 0: index 0 reads as chapter 1.
const Value Chapter("chapter", [](Words&) { return Number(Player().CurrentChapterIndex + 1); });
const Value Language("language", [](Words&) -> Reading { return EnumName(Game::Localization->GetLanguage()); });
const Value Volume("volume", [](Words& words) { return Number((*Game::Audio)[TakeName<SoundModuleType>(words)]); });

// These take their word first, so that it is used up even while there is no player.
const Value Currency("currency", [](Words& words) {
    const auto currency = TakeName<CurrencyType>(words);
    return Number(Player().GetCurrencyValue(currency));
});
// A level counts as won as soon as the player has any record of its completion, whatever the
// medal.
const Value Won("won", [](Words& words) {
    const int levelId = TakeInt(words);
    return Truth(Player().GetCompleteLevelDetail(levelId) != nullptr);
});
const Value Difficulty("difficulty", [](Words& words) {
    const int levelId = TakeInt(words);
    return Number(Player().LevelDifficultyDic.GetOr(levelId));
});
const Value Items("items", [](Words& words) {
    const int itemId = TakeInt(words);
    return Number(Player().GetItemCount(itemId));
});
const Value TrendingHeat("trending", [](Words& words) {
    const int topicId = TakeInt(words);
    const std::vector<Trending>& topics = Player().UserWorld.SocialNetwork.TrendingList;
    const auto listed = std::ranges::find(topics, topicId, &Trending::Id);
    // A topic that is not listed reads -1, which tells it from a listed one that cool-trending has
    // set to 0.
    return Number(listed == topics.end() ? -1 : listed->Heat);
});
const Value Flag("flag", [](Words& words) {
    const std::string key = words.Take();
    return Truth(Player().AnalyzeData.GetBool(key));
});
const Value Tally("tally", [](Words& words) {
    const std::string key = words.Take();
    return Number(Player().AnalyzeData.GetInt(key));
});

// Lets the shortcuts wait through the session: their condition becomes an obstacle that is gone
// once the condition is true, and until then names what is awaited. The waiter holds the session
// by reference and must not outlive it.
Shortcuts::Waiter WaiterOf(Session& session)
{
    return [&session](const std::function<bool()>& condition, const std::string& whatFor) {
        session.Await([&]() -> Obstacle { return condition() ? Obstacle() : "still waiting for " + whatFor; });
    };
}

const Step LogIn("log-in", [](Session& session, Words&) { Shortcuts::LogIn(WaiterOf(session)); });

const Step SkipTo("skip-to", [](Session& session, Words& words) {
    const Shortcuts::Waiter wait = WaiterOf(session);
    if (words.TakeIf("prison")) {
        Shortcuts::ToPrison(wait);
    } else if (words.TakeIf("base")) {
        Shortcuts::ToBase(wait);
    } else if (words.TakeIf("map")) {
        Shortcuts::ToMap(wait);
    } else {
        // Whatever is not one of the places above has to be the word "level" and a number:
        // `skip-to level 12 with-story` goes to level 12 with its story, and without the last word
        // the flag is false.
        words.Require("level");
        const int levelId = TakeInt(words);
        Shortcuts::ToLevel(wait, levelId, words.TakeIf("with-story"));
    }
});

const Step Give("give", [](Session&, Words& words) {
    if (words.TakeIf("zombie")) {
        Player().UnlockZombie(TakeInt(words));
    } else if (words.TakeIf("skill")) {
        Player().UnlockSkill(TakeInt(words));
    } else if (words.TakeIf("fragments")) {
        // The name is taken in a statement of its own because C++ leaves the order of a call's
        // arguments open, and two takes in one call could swap the words.
        const auto person = TakeName<DrawIdeaPerson>(words);
        Player().AddSoulFragments(person, TakeInt(words));
    } else if (words.TakeIf("item")) {
        Player().ClaimItem(TakeInt(words), 1);
    } else if (words.TakeIf("lighthouse-power")) {
        // Held by reference, so that the changes reach the player's own data and not a copy.
        LighthouseOrganization& lighthouse = Player().UserWorld.LighthouseOrganization;
        lighthouse.Active = true;
        lighthouse.Power.CurrentValue = static_cast<float>(words.TakeNumber());
    } else {
        // Without one of the words above, the amount comes first and the currency after it, as in
        // `give 500 Money`.
        const double amount = words.TakeNumber();
        Player().AddCurrency(TakeName<CurrencyType>(words), amount);
    }
});

// Records a gold medal for each level, which unlocks what follows it. No rewards are paid and no story runs.
const Step MarkWon("mark-won", [](Session&, Words& words) {
    const ChapterDatabase* chapters = Game::Config->Get<ChapterDatabase>();
    if (!chapters)
        Fail("the game has not loaded its levels yet");
    // Levels are recorded one by one, so with `mark-won 1 2 99` and no level 99, levels 1 and 2
    // are already marked when the step fails.
    while (!words.IsEmpty()) {
        const int levelId = TakeInt(words);
        const LevelDataConfig* level = chapters->FindLevelDataConfig(levelId);
        if (!level)
            Fail("there is no level {}", levelId);
        Player().CompleteLevel(*level, CompleteLevelDetail::GoldStage, 1);
    }
});

// A listed topic goes cold, so that only a story that adds it again warms it.
const Step CoolTrending("cool-trending", [](Session&, Words& words) {
    const int topicId = TakeInt(words);
    std::vector<Trending>& topics = Player().UserWorld.SocialNetwork.TrendingList;
    const auto listed = std::ranges::find(topics, topicId, &Trending::Id);
    // Fails instead of adding the topic, so that a mistyped number does not pass unnoticed.
    if (listed == topics.end())
        Fail("topic {} is not trending", topicId);
    listed->Heat = 0;
});

const Value BuildingLevel("building-level", [](Words& words) {
    const auto building = TakeName<MotherBaseBuildingType>(words);
    return Number(Player().MotherBaseBuildingLevelDic.GetOr(building));
});
const Value Fragments("fragments", [](Words& words) {
    const auto person = TakeName<DrawIdeaPerson>(words);
    return Number(Player().DrawIdeaFragments.GetOr(person));
});

// Opens every area of the base, with these buildings standing and the guides of the trader and the drawing game seen.
const Step OpenBase("open-base", [](Session&, Words& words) {
    while (!words.IsEmpty()) {
        const auto building = TakeName<MotherBaseBuildingType>(words);
        Player().ConstructionComplete(building);
        if (building == MotherBaseBuildingType::BlackMarket)
            Player().UserWorld.BlackMarket.IsFirstOpen = false;
    }
    for (const auto area : EnumValues<MotherBaseAreaSwitchType>())
        Player().EnableArea(area);
    Player().HasPlayConceptGame = true;
    // The player's data is changed first, so that the refresh of a base that is already there
    // works from the new state. Without a base there is nothing to refresh.
    if (MotherBaseController* base = MotherBaseController::Current())
        base->RefreshMotherBase();
});

// What a won level does to the base, which shows it when it is next entered.
const Step PassDay("pass-day", [](Session&, Words&) {
    // The date moves before the trader is handled, so that he is dealt with on the new day.
    Player().UserWorld.ModifyDateTime(TimeSpan::FromDays(1));
    Player().UserWorld.HandleBlackMarket();
});

// Fixes the trader's first offer, whatever he has rolled: an item, its stock and its undiscounted price in Money.
const Step FirstOffer("first-offer", [](Session&, Words& words) {
    auto offer = std::make_shared<MarketGeneralItem>();
    // Three statements keep the order of the words: `first-offer 12 3 400` means item 12, a stock
    // of 3 and a price of 400.
    offer->ItemId = TakeInt(words);
    offer->BuyLimit = TakeInt(words);
    offer->Price = TakeInt(words);
    offer->CostCurrencyType = CurrencyType::Money;
    // Replaces an offer and never adds one, so the trader must already have at least one.
    Player().UserWorld.BlackMarket.Supplies.at(0) = offer;
    Player().UserWorld.BlackMarket.Discount = 0.75f;
});

const Step UseLanguage("use-language", [](Session& session, Words& words) {
    const Tracked scope;
    bool isDone = false;
    // The callback writes to a local variable, so it is handed over together with a scope that
    // also ends with this step, even when the wait throws. The flag is set up before the call, so
    // a change that finishes at once counts too.
    Game::Localization->ChangeLanguage(TakeName<QuorvexFramework::Language>(words), {scope, [&] { isDone = true; }});
    session.Await([&]() -> Obstacle { return isDone ? Obstacle() : "the language has not changed"; });
});

const Step KillEnemies("kill-enemies", [](Session& session, Words&) {
    DebugKill(true);
    // Lets the game run on before the next step, which would otherwise look at the battle before
    // it has dealt with the kills.
    session.StepFrames();
});

const Step CloseWindow("close-window", [](Session&, Words&) { Host::RequestClose(); });

const Step Deploy("deploy", [](Session& session, Words& words) {
    // Taps once when no number is given; zero or less does nothing.
    for (int taps = words.IsEmpty() ? 1 : TakeInt(words); taps > 0; --taps) {
        std::optional<Vec2> point;
        // The point is sought anew for each tap and on each try, since enemies move and an earlier
        // deployment may have taken the ground. The wait ends only with a point set, which makes
        // reading it below valid.
        session.Await([&]() -> Obstacle {
            point = SpawnQuad::Instance().CanControl ? FindDropPoint() : std::nullopt;
            return point ? Obstacle() : "no open ground can be tapped";
        });
        Tap(session, Camera::Main().WorldToScreen(*point));
    }
});

} // namespace

static bool IsOpenGround(Vec2 point)
{
    // These tests are cheap and come before the raycast, which looks through the whole screen.
    if (!Camera::Main().View().Contains(point) || !QuadrantSystem::IsBuildingCanDeployUnit({point, 0}))
        return false;
    const std::vector<RaycastHit> hits = Raycaster::All(Camera::Main().WorldToScreen(point));
    // The ground has to be the front hit: a widget or another object before it would get the tap
    // instead.
    return !hits.empty() && hits.front().Object->IsInside(SpawnQuad::Instance().Object());
}

// The cell on the screen that takes a deployment and is nearest to an enemy, or else to the middle.
std::optional<Vec2> FindDropPoint()
{
    // Of several enemies, the one that a screenshot shows best. What a goal asks to be destroyed counts as an enemy.
    constexpr float MiddleBias = 0.05f;
    std::vector<Vec2> prey;
    for (const QuadrantData& entry : QuadrantSystem::QuadrantNativeMultiHashMap.Entries()) {
        const bool isWanted = entry.IsUnit() || BattleWorld().Has<KillGoalData>(entry.Entity);
        if (isWanted && GameUtility::IsAgainst(Constant::PlayerZombieTeamId, entry.TeamId))
            prey.emplace_back(entry.Pos);
    }
    // With the middle as the sole target, a cell's score is 1.05 times its squared distance from
    // there, so the order is simply by nearness to the middle.
    if (prey.empty())
        prey.push_back(Camera::Main().Position);

    // Each cell goes by its nearest enemy. Seeing whether a finger reaches the ground costs a look through the whole
    // screen, so only the nearest cells are looked at, until one is open.
    std::vector<std::pair<float, Vec2>> cells;
    for (const GridNode& cell : MapSystem::PathFindingGrid.GridArray) {
        if (!cell.IsWalkable)
            continue;
        const Vec2 point = MapSystem::PathFindingGrid.GetCellCenter({cell.X, cell.Y});
        // Distances are squared here. Of two cells 4 away from an enemy, one 10 from the middle
        // scores 16 + 5 = 21 and one 2 from it scores 16 + 0.2 = 16.2, so the second wins.
        const float bias = MiddleBias * DistanceSquared(point, Camera::Main().Position);
        float distance = INFINITY;
        for (const Vec2 target : prey)
            distance = std::min(distance, DistanceSquared(point, target) + bias);
        cells.emplace_back(distance, point);
    }
    // A stable sort leaves cells of equal score in the grid's order, so the same scene gives the
    // same cell.
    std::ranges::stable_sort(cells, {}, &std::pair<float, Vec2>::first);
    for (const auto& [distance, point] : cells) {
        if (IsOpenGround(point))
            return point;
    }
    // Having no point is not an error: the deploy step takes it as an obstacle and goes on
    // waiting.
    return std::nullopt;
}

} // namespace Playtest
