// A simple player who goes through the campaign by touches alone, buying upgrades with what he earns.

#include "../../tests/game/support/Shortcuts.h"
#include "Controls.h"
#include "Deployment.h"
#include "Gestures.h"
#include "Session.h"
#include "Target.h"
#include "Vocabulary.h"
#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/core/Census.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Toggle.h"
#include "framework/localization/Localize.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/LevelScene.h"
#include "game/SpawnQuad.h"
#include "levels/goals/GoalComponent.h"
#include "meta/store/StoreWindow.h"
#include "player/UserData.h"
#include "ui/hud/Main.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace Playtest {
namespace {

using namespace Gloamrun;

constexpr double BotPatienceSeconds = 600;
constexpr double IdlePatienceSeconds = 240;
constexpr double SecondsBetweenTaps = 0.5;
constexpr int TriesPerLevel = 3;
constexpr int PansToFindASign = 8;

std::string Place()
{
    return Testing::Shortcuts::CurrentPlace();
}

// Taps the control if a finger could reach it now and it stands still.
bool TapIfReachable(Session& session, const std::string& path)
{
    constexpr float StillPixels = 2;
    Words words = Words::Split(path);
    const Target target(words);
    if (!target.IsReachable())
        return false;
    const Vec2 before = target.Locate();
    session.StepFrames();
    if (!target.IsReachable() || glm::distance(target.Locate(), before) > StillPixels)
        return false;
    Tap(session, target.Locate());
    return true;
}

// The team editor's guide wants the new kind dragged through its spotlight onto the empty slot.
bool DragAsTheTeamGuideShows(Session& session)
{
    Words hole = Words::Split("TeamNoviceGuide/TipObj1");
    Words slot = Words::Split("EditTeamWindow/Slot2");
    const Target from(hole);
    if (!from.IsReachable())
        return false;
    Drag(session, from.Locate(), Target(slot).Locate(), Release::AtRest);
    return true;
}

// What a player taps to get the story, a guide, a tip or a report out of the way, in the order that he tries them.
constexpr std::array Dismissals{"SayDialog/Tap",
                                "NarratorSayDialog/Tap",
                                "SayDialogLeft/Tap",
                                "SayDialogRight/Tap",
                                "CommonMask/Hole",
                                "CommonMask/HoleRight",
                                "StoryImage/Tap",
                                "TeamNoviceGuide/ClickOpenUpgrade",
                                "Opening/Skip",
                                "Continue",
                                "Confirm",
                                "Claim",
                                "Close",
                                "SmartPhoneWindow/CloseButton"};

bool DismissOne(Session& session)
{
    if (DragAsTheTeamGuideShows(session))
        return true;
    // A ringing phone holds the HUD until the call is answered and over.
    if (Testing::Shortcuts::IsPhoneRinging() && TapIfReachable(session, "SmartPhoneButton"))
        return true;
    for (const char* path : Dismissals) {
        if (TapIfReachable(session, path))
            return true;
    }
    return false;
}

// Taps through whatever shows until the condition holds, trying the wanted control first. Tells whether it came.
bool TryDismissUntil(Session& session, const std::function<bool()>& isDone, const std::string& wanted = {},
                     double limitSeconds = 120)
{
    // What the wanted control opens takes a moment to show, and meanwhile its Close would look like one to dismiss.
    constexpr double FlyInSeconds = 1;
    constexpr double SettlingStep = 0.1;
    for (double waited = 0; !isDone(); waited += SecondsBetweenTaps) {
        if (waited >= limitSeconds)
            return false;
        if (!wanted.empty() && TapIfReachable(session, wanted)) {
            for (double settling = 0; settling < FlyInSeconds && !isDone(); settling += SettlingStep)
                session.StepSeconds(SettlingStep);
        } else if (!DismissOne(session)) {
            session.StepSeconds(SecondsBetweenTaps);
        }
    }
    return true;
}

void DismissUntil(Session& session, const std::function<bool()>& isDone, const std::string& whatFor,
                  const std::string& wanted = {})
{
    if (!TryDismissUntil(session, isDone, wanted))
        Fail("the bot is still waiting for {}", whatFor);
}

// What the game holds between levels. Once the first levels have warmed the caches up, it stays level: a battle's
// entities, scratch memory and queues are given back when its level is left.
struct Memory {
    long ResidentKb = 0;
    long PeakKb = 0;
    size_t HeapKb = 0;
    size_t Objects = 0;
    size_t Assets = 0;
};

Memory ReadMemory()
{
    Memory memory{
        .HeapKb = Census::HeapBytes() / 1024, .Objects = Census::TrackedObjects(), .Assets = Assets::CachedCount()};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const auto kilobytes = [&] { return std::atol(line.c_str() + line.find(':') + 1); };
        if (line.starts_with("VmRSS:"))
            memory.ResidentKb = kilobytes();
        else if (line.starts_with("VmHWM:"))
            memory.PeakKb = kilobytes();
    }
    return memory;
}

// Taken on the map before each round of replays and after the last.
std::vector<Memory> ReplayCensus;
// Taken after each level that the last `play-campaign` played.
std::vector<Memory> LevelCensus;

struct Attempt {
    std::string Result; // "won", "lost", or "no end" when the patience ran out first.
    double Seconds = 0;
    int Stage = CompleteLevelDetail::NoStage;
};

std::string MedalName(int stage)
{
    static constexpr std::array Names{"gold", "silver", "bronze"};
    return stage >= 0 && stage < std::ssize(Names) ? Names[stage] : "-";
}

const ChapterDatabase& Campaign()
{
    return *Game::Config->Get<ChapterDatabase>();
}

// The chapter and place in it, which orders the signs on the map as the story does.
std::pair<int, int> StoryOrder(int levelId)
{
    const auto& chapters = Campaign().ChapterConfigs;
    for (int chapter = 0; chapter < std::ssize(chapters); ++chapter) {
        const auto& levels = chapters[chapter].Levels;
        for (int index = 0; index < std::ssize(levels); ++index) {
            if (levels[index].Id == levelId)
                return {chapter, index};
        }
    }
    return {INT_MAX, levelId};
}

class Bot {
public:
    struct Options {
        int LastChapter = INT_MAX;
        int LevelLimit = INT_MAX;
        bool TriesIdleFirst = false;
        bool BuysUpgrades = true;
        std::string TableFile;
        // Played in turn, in each round.
        std::vector<int> ReplayedLevels;
        int Replays = 0;
    };

    Bot(Session& session, Options options) : m_Session(session), m_Options(std::move(options)) {}

    // The table is written also when the bot gets stuck, with what it had played by then.
    void Play()
    {
        try {
            PlayOn();
        } catch (...) {
            WriteTable();
            throw;
        }
        WriteTable();
    }

private:
    void PlayOn()
    {
        LevelCensus.clear();
        LeaveStart();
        if (!m_Options.ReplayedLevels.empty())
            return Replay(m_Options.ReplayedLevels);
        while (m_Plays < m_Options.LevelLimit) {
            if (Place() == "level") {
                // The prison is where a new player's game begins.
                PlayLevel(Game::Goal->LevelDataConfig->Id, false);
                continue;
            }
            GoToMap();
            const std::optional<int> next = ChooseLevel();
            if (!next)
                break;
            if (m_Options.TriesIdleFirst && !m_IdleTried.contains(*next)) {
                m_IdleTried.insert(*next);
                if (OpenLevel(*next))
                    PlayLevel(*next, true);
                continue;
            }
            ++m_Tries[*next];
            if (OpenLevel(*next))
                PlayLevel(*next, false);
        }
    }

    // Plays levels that are open again and again, as a player who farms them does, through the base and the map:
    // each round plays each of them once.
    void Replay(const std::vector<int>& levelIds)
    {
        ReplayCensus.clear();
        for (int round = 0;; ++round) {
            GoToMap();
            ReplayCensus.push_back(ReadMemory());
            if (round == m_Options.Replays)
                return;
            for (const int levelId : levelIds) {
                if (!OpenLevel(levelId))
                    Fail("level {} cannot be opened from the map", levelId);
                PlayLevel(levelId, false);
                GoToMap();
            }
        }
    }

    struct Row {
        int LevelId = 0;
        std::optional<Attempt> Idle;
        std::vector<Attempt> Tries;
        Memory After;
    };

    void LeaveStart()
    {
        if (Place() == "login" || Place() == "loading")
            DismissUntil(
                m_Session, [] { return Place() == "login"; }, "the login screen");
        DismissUntil(
            m_Session, [] { return Place() == "level" || Place() == "base" || Place() == "map"; }, "the first scene",
            "TouristBtn");
    }

    void GoToMap()
    {
        if (Place() == "map" && !m_HasShopped && UserData::Instance().AnalyzeData.GetBool("HasMotherBase")) {
            DismissUntil(
                m_Session, [] { return Place() == "base"; }, "the base", "MotherBaseButton");
        }
        if (Place() == "base") {
            DismissUntil(
                m_Session, [] { return Place() != "base" || Game::MainHUD()->StoreButton; }, "the base");
            if (m_Options.BuysUpgrades)
                Shop();
            m_HasShopped = true;
        }
        DismissUntil(
            m_Session, [] { return Place() == "map"; }, "the level map", "LevelMapButton");
        // The map may begin a story as its signs come up, such as the team editor's guide.
        constexpr double StoryStartSeconds = 1;
        m_Session.StepSeconds(StoryStartSeconds);
        DismissUntil(
            m_Session,
            [] { return SceneObject::FindAllOfType<Flowchart>().empty() && FindShown("EditTeamWindow").empty(); },
            "the map's story");
    }

    // The first sign in the story's order that has not been won, unless it was tried too often.
    std::optional<int> ChooseLevel() const
    {
        std::optional<int> best;
        for (const auto& [levelId, sign] : Game::CenterControl->LevelScene->SignDictionary) {
            const LevelDataConfig* level = Campaign().FindLevelDataConfig(levelId);
            if (!sign || !level || StoryOrder(levelId).first > m_Options.LastChapter)
                continue;
            if (UserData::Instance().GetCompleteLevelDetail(levelId) ||
                (m_Tries.contains(levelId) ? m_Tries.at(levelId) : 0) >= TriesPerLevel)
                continue;
            if (!best || StoryOrder(levelId) < StoryOrder(*best))
                best = levelId;
        }
        return best;
    }

    // Taps the level's sign, panning the map until it is in reach, and attacks from the briefing.
    bool OpenLevel(int levelId)
    {
        const std::string sign = fmt::format("Level{}", levelId);
        for (int pan = 0; pan < PansToFindASign && !TapIfReachable(m_Session, sign); ++pan) {
            const std::vector<SceneObject*> shown = FindShown(sign);
            const Vec2 middle = Vec2(Screen::Size()) * 0.5f;
            const Vec2 toSign = shown.empty() ? Vec2{0, 0} : ScreenPointOf(*shown.front()) - middle;
            const Vec2 step = glm::length(toSign) > 1 ? -toSign * 0.6f : Vec2{-middle.x * 0.6f, 0};
            Drag(m_Session, middle, middle + step, Release::AtRest);
        }
        // Until it has flown in, the briefing's Close is within reach, and a tap on it would undo the sign's.
        constexpr double BriefingPatienceSeconds = 10;
        for (double waited = 0; FindShown("LevelDialog").empty(); waited += SecondsBetweenTaps) {
            if (waited >= BriefingPatienceSeconds)
                return false;
            m_Session.StepSeconds(SecondsBetweenTaps);
        }
        Words attack = Words::Split("LevelDialog/Attack");
        Tap(m_Session, Target(attack).Reach(m_Session));
        DismissUntil(
            m_Session, [] { return Place() == "level"; }, "the level");
        return Game::Goal->LevelDataConfig && Game::Goal->LevelDataConfig->Id == levelId;
    }

    // Plays until the report shows and leads out of the level. A player who does nothing leaves by the menu.
    void PlayLevel(int levelId, bool isIdle)
    {
        const bool hadWon = UserData::Instance().GetCompleteLevelDetail(levelId) != nullptr;
        Attempt attempt;
        // A level of several maps goes on in the next one, which its story loads on the same clock while the first is
        // not won yet. The prison's next level starts a clock of its own.
        int playing = levelId;
        const auto isChainedOn = [&playing] {
            const LevelDataConfig* now = Game::Goal->LevelDataConfig;
            return now && now->Id != playing && Game::Goal->LevelTime > 0 &&
                   !UserData::Instance().GetCompleteLevelDetail(playing);
        };
        // The prison, once won, leads straight into the first level, with no report.
        const auto isReported = [&playing, &isChainedOn] {
            if (!FindShown("LevelCompleteDialog").empty() || !FindShown("LevelFailedDialog").empty() ||
                !FindShown("LevelFailedHelpDialog").empty() || !FindShown("LevelEndLessFinishDialog").empty())
                return true;
            if (Place() == "loading" || isChainedOn())
                return false;
            return !CenterControlComponent::IsInLevel || !Game::Goal->LevelDataConfig ||
                   Game::Goal->LevelDataConfig->Id != playing;
        };
        const double patience = isIdle ? IdlePatienceSeconds : BotPatienceSeconds;
        double played = 0;
        while (!isReported() && played < patience) {
            if (isChainedOn() && CenterControlComponent::IsInLevel)
                playing = Game::Goal->LevelDataConfig->Id;
            // On the way out, the clock may already be the next level's.
            if (Place() == "level" && Game::Goal->LevelDataConfig && Game::Goal->LevelDataConfig->Id == playing)
                attempt.Seconds = Game::Goal->LevelTime;
            if (DismissOneInLevel())
                continue;
            if (!isIdle && CenterControlComponent::IsLevelStart && SpawnQuad::Instance().CanControl) {
                if (const std::optional<Vec2> point = FindDropPoint())
                    Tap(m_Session, Camera::Main().WorldToScreen(*point));
            }
            m_Session.StepSeconds(SecondsBetweenTaps);
            played += SecondsBetweenTaps;
        }
        if (!isReported()) {
            attempt.Result = "no end";
            if (!LeaveByMenu())
                return Record(levelId, isIdle, attempt); // The bot goes on in the same level.
        } else {
            const CompleteLevelDetail* detail = UserData::Instance().GetCompleteLevelDetail(levelId);
            // A limited-time level is never recorded as won: only its report tells.
            const LevelDataConfig* level = Campaign().FindLevelDataConfig(levelId);
            const bool isLimited = level && level->LevelType == LevelType::TimeLimit;
            const bool isReportedWon = !FindShown("LevelCompleteDialog").empty();
            const bool isWon = isLimited ? isReportedWon : detail && (!hadWon || isReportedWon);
            attempt.Result = isWon ? "won" : "lost";
            attempt.Stage = isWon && detail ? detail->Stage : CompleteLevelDetail::NoStage;
            const auto isOut = [&playing] {
                return Place() != "level" || !Game::Goal->LevelDataConfig || Game::Goal->LevelDataConfig->Id != playing;
            };
            DismissUntil(m_Session, isOut, "the way out of the level", "Continue");
        }
        DismissUntil(
            m_Session, [] { return Place() == "base" || Place() == "map" || Place() == "level"; }, "the next scene");
        ++m_Plays;
        m_HasShopped = false;
        Record(levelId, isIdle, attempt);
    }

    // Only the story and tips; the report waits for the loop above.
    bool DismissOneInLevel()
    {
        // A guide's spotlight lets only its hole be touched.
        return TapIfReachable(m_Session, "SayDialog/Tap") || TapIfReachable(m_Session, "NarratorSayDialog/Tap") ||
               TapIfReachable(m_Session, "SayDialogLeft/Tap") || TapIfReachable(m_Session, "SayDialogRight/Tap") ||
               TapIfReachable(m_Session, "CommonMask/Hole") || TapIfReachable(m_Session, "CommonMask/HoleRight") ||
               TapIfReachable(m_Session, "StoryImage/Tap") || TapIfReachable(m_Session, "TipDialog/Close") ||
               TapIfReachable(m_Session, "PlacementTipDialog");
    }

    // Tells whether the level could be left.
    bool LeaveByMenu()
    {
        if (!UserData::Instance().AnalyzeData.GetBool("HasMotherBase"))
            return false;
        // The level may end by itself meanwhile, and its report lead out. Before the battle has begun, the menu may
        // not open; then the bot plays on.
        constexpr double MenuPatienceSeconds = 20;
        if (!TryDismissUntil(
                m_Session, [] { return !FindShown("SettingDialog").empty() || Place() != "level"; }, "MenuButton",
                MenuPatienceSeconds))
            return false;
        DismissUntil(
            m_Session, [] { return !FindShown("TipDialog").empty() || Place() != "level"; }, "the retreat",
            "SettingDialog/ExitLevel");
        // The warning's first button retreats, and the report of a defeat shows.
        DismissUntil(
            m_Session, [] { return Place() != "level"; }, "the level to be left", "TipDialog/Button0");
        return true;
    }

    // Buys every upgrade that the player can pay for, on every page of the store, as often as he can.
    void Shop()
    {
        m_HasShopped = true;
        constexpr double StorePatienceSeconds = 20;
        if (!TryDismissUntil(
                m_Session, [] { return !FindShown("StoreWindow").empty(); }, "StoreButton", StorePatienceSeconds))
            return;
        StoreWindow& store = *SceneObject::FindOfType<StoreWindow>();
        for (size_t page = 0; page < store.Toggles.size(); ++page) {
            if (store.Toggles[page])
                Tap(m_Session, ScreenPointOf(store.Toggles[page]->Object()));
            m_Session.StepSeconds(0.5);
            for (bool bought = true; bought;) {
                bought = false;
                for (const SceneObject* button : FindShown("StoreWindow/UpgradeButton")) {
                    const Vec2 point = ScreenPointOf(*button);
                    if (WhyUnreachable(*button, point))
                        continue;
                    const double before = Savings();
                    Tap(m_Session, point);
                    m_Session.StepSeconds(0.3);
                    bought = Savings() < before;
                    // A new kind of upgrade is shown off before the store can be used again.
                    DismissUntil(
                        m_Session, [] { return FindShown("NewUpgradeEffectDialog").empty(); }, "the new upgrade",
                        "NewUpgradeEffectDialog/Back");
                    m_Upgrades += bought ? 1 : 0;
                    if (bought)
                        break;
                }
            }
        }
        DismissUntil(
            m_Session, [] { return FindShown("StoreWindow").empty(); }, "the store to close", "ExitButton");
    }

    static double Savings()
    {
        double total = 0;
        for (const auto currency : EnumValues<CurrencyType>())
            total += UserData::Instance().GetCurrencyValue(currency);
        return total;
    }

    void Record(int levelId, bool isIdle, const Attempt& attempt)
    {
        auto row = std::ranges::find(m_Rows, levelId, &Row::LevelId);
        if (row == m_Rows.end())
            row = m_Rows.insert(m_Rows.end(), Row{.LevelId = levelId});
        if (isIdle)
            row->Idle = attempt;
        else
            row->Tries.push_back(attempt);
        row->After = ReadMemory();
        LevelCensus.push_back(row->After);
        m_UpgradesAt[levelId] = m_Upgrades;
        const Memory& memory = row->After;
        fmt::print("level {} {}: {} in {:.0f} s, medal {}, upgrades {}, rss {} kB, peak {} kB, heap {} kB, objects {}, "
                   "assets {}\n",
                   levelId, isIdle ? "idle" : "bot", attempt.Result, attempt.Seconds, MedalName(attempt.Stage),
                   m_Upgrades, memory.ResidentKb, memory.PeakKb, memory.HeapKb, memory.Objects, memory.Assets);
        std::fflush(stdout);
    }

    void WriteTable() const
    {
        if (m_Options.TableFile.empty())
            return;
        std::ofstream table(m_Options.TableFile);
        table << "| Chapter | Level | Name | Bot | Bot time | Medal | Tries | Upgrades | Idle player | Idle time | "
                 "RSS after (MB) |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
        for (const Row& row : m_Rows) {
            const LevelDataConfig* level = Campaign().FindLevelDataConfig(row.LevelId);
            const Attempt last = row.Tries.empty() ? Attempt{.Result = "not played"} : row.Tries.back();
            table << fmt::format(
                "| {} | {} | {} | {} | {:.0f} s | {} | {} | {} | {} | {} | {:.0f} |\n",
                StoryOrder(row.LevelId).first + 1, row.LevelId, level ? Localize(level->Name) : std::string("?"),
                last.Result, last.Seconds, MedalName(last.Stage), row.Tries.size(),
                m_UpgradesAt.contains(row.LevelId) ? m_UpgradesAt.at(row.LevelId) : 0,
                row.Idle ? row.Idle->Result : "-", row.Idle ? fmt::format("{:.0f} s", row.Idle->Seconds) : "-",
                row.After.ResidentKb / 1024.0);
        }
    }

    Session& m_Session;
    Options m_Options;
    int m_Plays = 0;
    int m_Upgrades = 0;
    bool m_HasShopped = false;
    std::map<int, int> m_Tries;
    std::map<int, int> m_UpgradesAt;
    std::set<int> m_IdleTried;
    std::vector<Row> m_Rows;
};

// play-campaign [through CHAPTER] [levels COUNT] [idle-first] [no-upgrades] [table FILE] [replay LEVEL... times COUNT]
const Step PlayCampaign("play-campaign", [](Session& session, Words& words) {
    Bot::Options options;
    while (!words.IsEmpty()) {
        if (words.TakeIf("through"))
            options.LastChapter = static_cast<int>(words.TakeNumber()) - 1;
        else if (words.TakeIf("levels"))
            options.LevelLimit = static_cast<int>(words.TakeNumber());
        else if (words.TakeIf("idle-first"))
            options.TriesIdleFirst = true;
        else if (words.TakeIf("no-upgrades"))
            options.BuysUpgrades = false;
        else if (words.TakeIf("table"))
            options.TableFile = words.Take();
        else if (words.TakeIf("replay")) {
            do {
                if (words.IsEmpty())
                    Fail("replay LEVEL... times COUNT");
                options.ReplayedLevels.push_back(static_cast<int>(words.TakeNumber()));
            } while (!words.TakeIf("times"));
            options.Replays = static_cast<int>(words.TakeNumber());
        } else {
            Fail("\"{}\" is no option of play-campaign", words.Take());
        }
    }
    Bot(session, options).Play();
});

// What the game came to hold more of from the end of the first round of replays to the end of the last: `growth
// objects`, `growth assets` or `growth heap-kb`. The first round warms the caches up. With `since play N`, from the end
// of the Nth level that the last `play-campaign` played to the end of its last.
const Value Growth("growth", [](Words& words) -> Reading {
    const std::string what = words.Take();
    const std::vector<Memory>* census = &ReplayCensus;
    size_t first = 1;
    if (words.TakeIf("since")) {
        if (!words.TakeIf("play"))
            Fail("growth WHAT since play N");
        census = &LevelCensus;
        const double play = words.TakeNumber();
        if (play < 1)
            Fail("plays count from 1");
        first = static_cast<size_t>(play) - 1;
    } else if (ReplayCensus.size() < 3) {
        Fail("the bot has not replayed a level twice");
    }
    if (first + 1 >= census->size())
        Fail("the bot has played {} levels, not more than {}", census->size(), first + 1);
    const Memory& from = (*census)[first];
    const Memory& last = census->back();
    const auto grown = [](size_t before, size_t after) {
        return static_cast<double>(after) - static_cast<double>(before);
    };
    if (what == "objects")
        return grown(from.Objects, last.Objects);
    if (what == "assets")
        return grown(from.Assets, last.Assets);
    if (what == "heap-kb")
        return grown(from.HeapKb, last.HeapKb);
    Fail("\"{}\" is not counted; objects, assets or heap-kb are", what);
});

} // namespace
} // namespace Playtest
