/*
 * Shows how a level ended and carries the player out of it. The dialogs share Present, which fills
 * in the name, drops the stamp, plays the fanfare and hangs a leave callback on the Continue
 * button. That callback asks Game::Goal to end the level, and hands over a second callback that
 * claims props, announces what was earned and tells the exit story. The callbacks hold copies or
 * config pointers, so a LevelDataConfig must outlive the change of scene. A victory fills its
 * dialog in OnOpen from data stored by Init, while the other dialogs do it all in Init.
 */
#include "levels/dialogs/LevelResultDialogs.h"

#include "config/levels/LevelDataConfig.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/ScrollView.h"
#include "framework/core/Log.h"
#include "game/CenterControlComponent.h"
#include "levels/dialogs/RatingData.h"
#include "levels/goals/GoalComponent.h"
#include "online/TandrelSdk.h"
#include "player/UserData.h"
#include "story/LevelEvents.h"
#include "story/events/AnnouncementEvents.h"
#include "ui/core/Screens.h"
#include "ui/core/Stamp.h"
#include "ui/hud/Main.h"
#include "ui/items/RewardItemSlot.h"

namespace Gloamrun {

REGISTER_TYPES(LevelCompleteDialog, LevelFailedDialog, LevelFailedHelpDialog, LevelEndLessFinishDialog);

namespace {

constexpr float CountUpSeconds = 3;
// The count-up of 3 seconds ends before this, so the figures have settled when rewards start or
// when the endless dialog offers Continue.
constexpr float SecondsBeforeRewards = 4;
constexpr float SecondsPerReward = 0.4f;
constexpr float SecondsPerGoal = 0.8f;
constexpr float GoalSlideDistance = 300;
constexpr int LevelThatAsksForRating = 4;

// The flag is set as soon as the prompt has been requested, whatever the player does with it, so
// later calls return early.
void AskForRatingOnce()
{
    Log::Info("评价时机");
    AnalyzeData& counters = UserData::Instance().AnalyzeData;
    if (counters.GetBool("HasRatingApp"))
        return;
    Log::Info("唤起评价");
    Tandrel::Sdk::Instance().ShowRatingApp();
    counters.EventKey("HasRatingApp", true);
}

// Queues the announcements in a fixed order: claimed props, then rewards, then units whose
// experience is full. The exit story follows as their callback, and `finish` as the callback of
// the story.
void CelebrateInBase(const LevelVictory& victory)
{
    Game::Goal->HandleExitVideoAd();
    EventList announcements = ClaimAllProps();
    for (const GoalReward& reward : victory.Summary()) {
        // A reward may convert to no event at all, and is then left out of the queue.
        if (const std::shared_ptr<Event> announcement = Event::ConvertRewardEvent(reward))
            announcements.push_back(announcement);
    }
    for (const int unitId : victory.ExpFullZombieList)
        announcements.push_back(std::make_shared<ZombieExpFull>(unitId));

    const LevelDataConfig* level = victory.LevelDataConfig;
    // Undoes the HUD lock that the Continue handler of LevelCompleteDialog set. A path that
    // skipped this would leave the HUD dead in the base.
    const auto finish = [level] {
        Game::MainHUD()->SetUIInteractable(true);
        Game::CenterControl->SaveAndUpload();
        if (level->Id == LevelThatAsksForRating)
            AskForRatingOnce();
    };
    // Captures the config pointer and not `victory`, which is only a reference and may be gone
    // when the announcements are over.
    const auto tellStory = [level, finish] {
        RunLevelEventsOnce(level->Id, TriggerTime::OnLevelCompleteExit, level->OnLevelCompleteExitEvents,
                           {Forever, finish});
    };
    RunEvents(std::move(announcements), {Forever, tellStory});
}

// Serves both ways out of a defeat, to the base and to the map. The defeat dialog leaves the HUD
// usable, so nothing is unlocked here and saving is itself the last callback.
void RecoverFromDefeat(const LevelDataConfig* level)
{
    Game::Goal->HandleExitVideoAd();
    const auto tellStory = [level] {
        RunLevelEventsOnce(level->Id, TriggerTime::OnLevelFailedExit, level->OnLevelFailExitEvents,
                           {Game::CenterControl, &CenterControlComponent::SaveAndUpload});
    };
    RunEvents(ClaimAllProps(), {Forever, tellStory});
}

void ReturnFromEndlessRun(const LevelDataConfig* level)
{
    // The exit events simply follow the claimed props in one list, without RunLevelEventsOnce. The
    // callback lifts the HUD lock set in LevelEndLessFinishDialog::Init.
    RunEvents(Joined(ClaimAllProps(), level->OnLevelCompleteExitEvents),
              {Forever, [] { Game::MainHUD()->SetUIInteractable(true); }});
}

} // namespace

void LevelResultDialog::Present(const LevelDataConfig& level, AudioEnum fanfare, std::function<void()> leave)
{
    LevelName->SetKey(level.Name);
    DropStamp(*Stamp, Object().At("Dialog"));
    BindClose(Continue);
    Continue->OnClick.Add(Forever, std::move(leave));
    PlayUISound(AudioEnum::UISound_PaperDialogShow);
    PlayUISound(fanfare);
}

void LevelResultDialog::CountUpStatistics(std::string_view className, const LevelSystem::AnalyzeData& statistics)
{
    // The text is looked up once, under a key such as "[LevelCompleteDialog.…]", and only the
    // number changes while it runs. The type of `total` decides whether whole numbers or fractions
    // are counted. The lambda copies label and format, as it outlives this call.
    const auto countUp = [&](const char* name, const char* key, auto total) {
        const Handle label = Object().FindDescendant("AnalyzeData")->At(name).Require<Label>();
        const std::string format = Localize(fmt::format("[{}.{}]", className, key));
        Tweens::Value(label, 0, total, CountUpSeconds, [=](auto shown) { label->SetText(Format(format, shown)); });
    };
    countUp("SummonCount", "0c8b748260d3ddaedf249168f0ee6fc6", statistics.SummonCount);
    countUp("EnergyCost", "10a82c6bf7c1225c5d5973a987a9ab51", statistics.EnergyCost);
    countUp("KillCount", "ff763c204dd1cf1a07a65b828857470e", statistics.KillCount);
}

void LevelCompleteDialog::OnOpen()
{
    // Takes its own copy of the victory, because m_Data goes with the dialog while CelebrateInBase
    // runs in the next scene.
    Present(*m_Data.LevelDataConfig, AudioEnum::UISound_Victory, [victory = m_Data] {
        Game::MainHUD()->SetUIInteractable(false);
        Game::Goal->EndLevelAndGoToMotherBase({Forever, [victory] { CelebrateInBase(victory); }});
    });
    CountUpStatistics("LevelCompleteDialog", m_Data.AnalyzeData);
    RatingData->Init(*m_Data.LevelDataConfig, m_Data.AnalyzeData.TotalTime);
    RatingData->PlayProgressTween();
    // The two routines run side by side. Goals take 0.8 seconds each, so five are listed in the 4
    // seconds before the first reward, and a sixth overlaps with the rewards.
    StartRoutine(this, ListGoals());
    StartRoutine(this, DealRewards());
}

Routine LevelCompleteDialog::ListGoals()
{
    // RunTimeId rises in the order in which GoalComponent::AddGoal started the goals, so the list
    // reads in that order.
    std::ranges::sort(m_Data.RunTimeGoals, {}, &RunTimeGoal::RunTimeId);
    for (const auto& goal : m_Data.RunTimeGoals) {
        if (goal->Goal->NeedHide)
            continue;
        // The list places the row, so what slides is the line inside it.
        SceneObject& row = GoalItem->Instantiate(&GoalDetail->Content->Object());
        SceneObject& line = row.At("Line");
        line.Require<Label>().SetText("- " + Localize(goal->Goal->Name));
        // The new row needs its place in the layout before the list can scroll to it.
        GoalDetail->Content->RebuildLayout();
        GoalDetail->ScrollToEnd();
        const Vec2 home = line.Offset();
        line.SetOffset(home - Vec2{0, GoalSlideDistance});
        // Waiting for the slide brings the rows in one at a time. Hidden goals are skipped above
        // and cost no time.
        co_await Tweens::MoveAnchored(line, home, SecondsPerGoal);
        if (goal->GoalStatus == GoalStatus::Complete) {
            line.At("Complete").SetActive(true);
            Tweens::PunchScale(line.At("Complete"), 0.1f, 0.4f);
        }
    }
}

Routine LevelCompleteDialog::DealRewards()
{
    // Continue stays hidden until the last reward is dealt: with three rewards that is 4 + 3 * 0.4
    // = 5.2 seconds. It does not wait for ListGoals.
    SetShown(Continue, false);
    co_await Seconds(SecondsBeforeRewards);
    // Taken once and kept across the waits, so the check for no loot and the loop see the same
    // rewards.
    const auto summary = m_Data.Summary();
    SetShown(NoLoot, summary.empty());
    for (const GoalReward& reward : summary) {
        RewardItemSlot& slot = Make<RewardItemSlot>(RewardSlot, RewardDetailScrollView->Content->Object());
        slot.Object().SetActive(true);
        slot.Init(reward);
        RewardDetailScrollView->Content->RebuildLayout();
        RewardDetailScrollView->ScrollToEnd();
        Tweens::PunchScale(slot, 0.2f, SecondsPerReward, 0, 0);
        PlayUISound(AudioEnum::UISound_RewardItem);
        co_await Seconds(SecondsPerReward);
    }
    SetShown(Continue, true);
}

void LevelFailedDialog::Init(const LevelDefeat& defeat)
{
    Present(*defeat.LevelDataConfig, AudioEnum::UISound_Defeat, [level = defeat.LevelDataConfig] {
        const Callback<> recover{Forever, [level] { RecoverFromDefeat(level); }};
        // Read when the button is clicked, not when the dialog is filled. A player without a base
        // yet goes back to the map, with the same recovery.
        if (UserData::Instance().AnalyzeData.GetBool("HasMotherBase"))
            Game::Goal->EndLevelAndGoToMotherBase(recover);
        else
            Game::Goal->EndLevelAndGoToMap(recover);
    });
    // Without PlayProgressTween only the time counts up: the medals are placed, but the needle
    // stays and none of them lights.
    RatingData->Init(*defeat.LevelDataConfig, defeat.AnalyzeData.TotalTime);
    Reason->SetText(defeat.Reason);
}

void LevelEndLessFinishDialog::Init(const LevelDefeat& run)
{
    Present(*run.LevelDataConfig, AudioEnum::UISound_Victory, [level = run.LevelDataConfig] {
        Game::MainHUD()->SetUIInteractable(false);
        Game::Goal->EndLevelAndGoToMotherBase({Forever, [level] { ReturnFromEndlessRun(level); }});
    });
    CountUpStatistics("LevelEndLessFinishDialog", run.AnalyzeData);
    // Falls back to default statistics if no endless data was kept for the run.
    RatingEndLessData->Init(LevelSystem::LevelAnalyzeEndLessData.value_or(LevelSystem::AnalyzeEndLessData{}),
                            run.AnalyzeData.TotalTime);
    SetShown(Continue, false);
    // Bound to the dialog, since the callback touches its button.
    CallAfter(SecondsBeforeRewards, {this, [this] { SetShown(Continue, true); }});
}

} // namespace Gloamrun
