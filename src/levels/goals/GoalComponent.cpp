// Setting a level's goals up, and checking them as it runs.

#include "levels/goals/GoalComponent.h"

#include "battle/core/AreaComponents.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/TargetComponents.h"
#include "battle/core/TimeSystem.h"
#include "config/Lookup.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/core/Lists.h"
#include "engine/scene/Binding.h"
#include "framework/core/Log.h"
#include "framework/localization/Localize.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "levels/conversion/DeployAreaSlice.h"
#include "levels/goals/GoalComponents.h"
#include "story/LevelEvents.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(GoalComponent);

namespace {

// Goals marked by SetDirty do not wait for this.
constexpr float SecondsBetweenChecks = 1;
// The HUD shows a decided goal struck through for this long.
constexpr double SecondsUntilPutAway = 1.5;
// The sub-goals of goal i are numbered from i * 100, so the third one of the second goal gets 102.
// More than 100 in one goal would run into the numbers of the next.
constexpr int SubGoalIdsPerGoal = 100;
constexpr int MostGuards = 10;

// Tags a living entity with the ids of its goal and sub-goal, and adds the components that its
// goal type needs.
void MarkTarget(Entity target, int goalId, const GoalBindData& record)
{
    World& world = BattleWorld();
    world.Add(target, GoalTarget{goalId, record.RunTimeSubId});
    if (record.SubGoal->GoalType == GoalType::KillTarget)
        world.Add(target, KillGoalData{});
    // Null if the sub-goal carries another kind of parameter. Guard data needs both the type and
    // the parameter to match.
    const auto* guarding = std::get_if<ProtectGoalPara>(&record.SubGoal->Para);
    if (record.SubGoal->GoalType == GoalType::Protect && guarding) {
        world.Add(target, ProtectGoalData{guarding->Weight, guarding->Distance, MostGuards});
        world.Add(target, Buffer<ResultEntityBuffer>{});
    }
}

// Runs at the first check of a goal, not when it is added. The statistics of the level must exist
// by then, as value() demands them.
void BeginExecuting(RunTimeGoal& goal)
{
    goal.GoalStatus = GoalStatus::Executing;
    for (const auto& record : goal.SubGoalBindDataList) {
        record->GoalStatus = GoalStatus::Executing;
        // The kill count at the start of the goal, kept as a baseline on every record.
        record->InitialKillCount = LevelSystem::LevelAnalyzeData.value().KillCount;
        for (EntityGoal& bound : record->EntityGoals) {
            // Asked again here, because an entity may have died between being bound and the start
            // of its goal.
            bound.IsDestroy = GoalComponent::CheckDestroy(bound.Entity);
            if (!bound.IsDestroy)
                MarkTarget(bound.Entity, goal.RunTimeId, *record);
        }
    }
}

// Tested leaves out the records that were skipped, so Passed == Tested means that nothing tested
// is still open.
struct TestCount {
    int Passed = 0;
    int Tested = 0;
};

// A sub-goal that was true once is not tested again, and one whose goal has not begun is not tested yet.
TestCount TestRunning(const RunTimeGoal::Records& records, GoalStatus statusIfTrue)
{
    TestCount count;
    for (const auto& record : records) {
        if (record->GoalStatus != GoalStatus::Executing)
            continue;
        ++count.Tested;
        if (record->CheckGoalStatus()) {
            record->GoalStatus = statusIfTrue;
            ++count.Passed;
        }
    }
    return count;
}

void HandleBoundEntities(const RunTimeGoal& goal, const HandleComponent& change)
{
    World& world = BattleWorld();
    for (const auto& record : goal.SubGoalBindDataList) {
        for (const EntityGoal& bound : record->EntityGoals) {
            // Only entities that are gone are skipped. One that is dead but still exists is
            // changed too.
            if (world.Exists(bound.Entity))
                change.Invoke(world, bound.Entity);
        }
    }
}

} // namespace

// Clears the previous attempt, including entities bound so far, so it must come before the objects
// of the new map bind theirs. m_IsDecided keeps its value until SetLevelDataConfig.
void GoalComponent::ResetLevelGoal()
{
    // Drops the PutAway calls still pending from the old attempt, which would otherwise put its
    // goals into the new lists.
    m_Attempt.RenewLifetime();
    SceneType.clear();
    LevelDataConfig = nullptr;
    CurrentGoalDataList.clear();
    FinishGoalDataList.clear();
    GoalBindEntity.clear();
    GoalEntities.clear();
    SpawnCount.clear();
    CustomGoalValues.clear();
    m_GoalIndex = 0;
    AlreadyGet = 0;
    OnLevelLoad = OnLevelComplete = OnLevelFailed = {};
    LevelTime = 0;
    RemainStageTime = -1;
}

// Builds one record for each sub-goal of the level, whether or not its goal ever starts; AddGoal
// later looks them up by id. The records point into `level`, which must outlive them.
void GoalComponent::SetLevelDataConfig(const Gloamrun::LevelDataConfig& level, std::string sceneType)
{
    SceneType = std::move(sceneType);
    LevelDataConfig = &level;
    m_IsDecided = false;
    for (int goalIndex = 0; goalIndex < std::ssize(level.Goals); ++goalIndex) {
        int subId = goalIndex * SubGoalIdsPerGoal;
        for (const SubGoal& subGoal : level.Goals[goalIndex].SubGoals) {
            // Keyed by id alone, so ids must be unique in the whole level: a second one would
            // replace the first record.
            const auto record = GoalBindEntity[subGoal.Id] = std::make_shared<GoalBindData>();
            record->RunTimeSubId = subId++;
            record->SubGoal = &subGoal;
            // Only Time sub-goals with a number of seconds get a countdown.
            if (const int* seconds = std::get_if<int>(&subGoal.Para); seconds && subGoal.GoalType == GoalType::Time)
                record->RemainTime = Value(static_cast<float>(*seconds));
            // Picks up the entities that were bound before the level was set.
            for (const Entity entity : GoalEntities.GetOr(subGoal.Id))
                record->EntityGoals.push_back({entity, CheckDestroy(entity)});
        }
    }
    Game::MainHUD()->RefreshLevelName();
}

// Works before and after SetLevelDataConfig. The entity is remembered by id for records yet to be
// built, and added at once to a record that already exists.
void GoalComponent::AddToGoal(const std::string& subGoalId, Entity entity)
{
    GoalEntities[subGoalId].push_back(entity);
    if (const auto record = GoalBindEntity.GetOr(subGoalId))
        record->EntityGoals.push_back({entity, CheckDestroy(entity)});
}

void GoalComponent::AddToPictorialBookParas(PictorialBookPara para)
{
    AddIfAbsent(PictorialBookParas, para);
}

// Starts a goal by gathering its records, which it shares with GoalBindEntity. Its number follows
// the order of starting, not the place in the config.
void GoalComponent::AddGoal(const Goal& goal)
{
    const auto started = std::make_shared<RunTimeGoal>(RunTimeGoal{.RunTimeId = m_GoalIndex++, .Goal = &goal});
    bool isWhole = true;
    // Gives null for an unknown id and notes the failure, so that all the missing ids are logged
    // before the goal is dropped.
    const auto recordOf = [&](const std::string& id) {
        if (!GoalBindEntity.Contains(id)) {
            Log::Error("The goal \"{}\" names the sub-goal \"{}\", which its level lacks.", goal.Id, id);
            isWhole = false;
        }
        return GoalBindEntity.GetOr(id);
    };
    for (const SubGoal& subGoal : goal.SubGoals) {
        started->SubGoalBindDataList.push_back(recordOf(subGoal.Id));
        // The first Time sub-goal becomes the clock of the goal, and later ones do not replace it.
        if (subGoal.GoalType == GoalType::Time && !started->TimeGoalData)
            started->TimeGoalData = started->SubGoalBindDataList.back();
    }
    std::ranges::transform(goal.SuccessCondition, std::back_inserter(started->SuccessCondition), recordOf);
    std::ranges::transform(goal.FailedCondition, std::back_inserter(started->FailedCondition), recordOf);
    // The lists may now hold null, and the goal must not reach the update loop or the HUD.
    if (!isWhole)
        return;
    CurrentGoalDataList.push_back(started);
    Game::MainHUD()->AddMission(started);
}

void GoalComponent::AddDefaultGoals()
{
    for (const std::string& id : LevelDataConfig->DefaultGoal) {
        if (const Goal* goal = FindBy(LevelDataConfig->Goals, &Goal::Id, id))
            AddGoal(*goal);
        else
            Log::Error("Level {} starts with the goal \"{}\", which it lacks.", LevelDataConfig->Id, id);
    }
}

// Takes the RunTimeId, as stored in GoalTarget. The goal is then checked at the next update
// instead of the next tick.
void GoalComponent::SetDirty(int goalId)
{
    for (const auto& goal : CurrentGoalDataList)
        goal->IsDirty |= goal->RunTimeId == goalId;
}

bool GoalComponent::CheckDestroy(Entity entity)
{
    // Dead counts as destroyed even while the entity exists. Existence comes first, so that Has is
    // asked only of a real entity.
    return !BattleWorld().Exists(entity) || BattleWorld().Has<Dead>(entity);
}

bool GoalComponent::InvokeReward(const GoalReward& reward)
{
    return reward.Grant();
}

void GoalComponent::OnUpdate()
{
    // A level whose map failed to load has no enemies, and must not count as won for that.
    const auto isRunning = [this] {
        return LevelDataConfig && CenterControlComponent::IsLevelStart && Game::CenterControl->CurrentMap;
    };
    if (isRunning())
        UpdateGoals(TimeSystem::DeltaTime());
    // Asked afresh, because a goal result in UpdateGoals may just have ended the level.
    if (isRunning())
        RateTimeStages();
}

void GoalComponent::UpdateGoals(float deltaTime)
{
    LevelTime += deltaTime;
    m_SecondsToNextCheck -= deltaTime;
    // Without goals the tick is not used up, so the first goal to arrive is checked at the next
    // update.
    const bool isCheckTick = m_SecondsToNextCheck <= 0 && !CurrentGoalDataList.empty();
    if (isCheckTick)
        m_SecondsToNextCheck = SecondsBetweenChecks;

    bool wasAnyChecked = false;
    // Newest first, and on a copy: a goal that a result starts has its turn in the next frame.
    // Once a result has decided the attempt, the goals after it in the walk neither count down nor act.
    for (const auto& goal : RunTimeGoals(CurrentGoalDataList.rbegin(), CurrentGoalDataList.rend())) {
        if (m_IsDecided)
            break;
        if (goal->IsFinish)
            continue;
        // Time runs down every frame, but is only looked at in a check, so an expiry can be
        // noticed up to a second late.
        for (const auto& record : goal->SubGoalBindDataList) {
            if (record->SubGoal->GoalType == GoalType::Time)
                record->RemainTime.CurrentValue -= deltaTime;
        }
        if (!goal->IsDirty && !isCheckTick)
            continue;
        wasAnyChecked = true;
        // The finished goal stays in the list until PutAway, and IsFinish keeps it from being
        // checked again. Binding to m_Attempt cancels the call if the level is reset first.
        if (CheckGoal(*goal))
            CallAfter(SecondsUntilPutAway, {m_Attempt, [this, goal] { PutAway(goal); }});
    }
    if (wasAnyChecked)
        Game::MainHUD()->RefreshMission();
}

// Tests the conditions and, once they settle the goal, runs its results. Returns true only in the
// check that finishes it.
bool GoalComponent::CheckGoal(RunTimeGoal& goal)
{
    if (goal.GoalStatus == GoalStatus::Waiting)
        BeginExecuting(goal);
    // Cleared before the tests, so a SetDirty raised during them still counts for the next update.
    goal.IsDirty = false;

    const TestCount wanted = TestRunning(goal.SuccessCondition, GoalStatus::Complete);
    // Conditions met earlier are not tested again. Of three with one already met, two are tested,
    // and the goal succeeds when both pass. An empty list never succeeds, so such a goal can end
    // only by failing.
    const bool hasSucceeded = !goal.SuccessCondition.empty() && wanted.Passed == wanted.Tested;
    // One failed condition is enough. If both sides come true in the same check, success wins
    // below.
    const bool hasFailed = TestRunning(goal.FailedCondition, GoalStatus::Failed).Passed > 0;
    if (!hasSucceeded && !hasFailed)
        return false;

    goal.IsFinish = true;
    goal.GoalStatus = hasSucceeded ? GoalStatus::Complete : GoalStatus::Failed;
    // The loop goes on after a result that decides the level, so results listed behind it still
    // run.
    for (const GoalResult& result : hasSucceeded ? goal.Goal->SuccessfulResult : goal.Goal->FailedResult)
        RunResult(goal, result);
    return true;
}

// Each kind of result expects its own type in Para. With another type it does nothing.
void GoalComponent::RunResult(const RunTimeGoal& goal, const GoalResult& result)
{
    const auto* goalId = std::get_if<std::string>(&result.Para);
    switch (result.ResultType) {
    case GoalResultType::LevelSuccess:
        BattleSuccess();
        return;
    case GoalResultType::LevelFail:
        BattleFailed(Localize("[GoalComponent.e63f16d02c43297fb37b5f7706f26d8d]",
                              goal.Goal->Name.empty() ? "" : Localize(goal.Goal->Name)));
        return;
    case GoalResultType::NextGoal:
        if (const Goal* next = goalId ? FindBy(LevelDataConfig->Goals, &Goal::Id, *goalId) : nullptr)
            AddGoal(*next);
        return;
    case GoalResultType::Reward:
        // Only energy is of use at once; a victory pays all the rest.
        if (const auto* reward = std::get_if<GoalReward>(&result.Para);
            reward && reward->AsCurrency() && reward->AsCurrency()->Type == CurrencyType::Energy)
            reward->Grant();
        return;
    case GoalResultType::TriggerEvent:
        if (const auto* events = std::get_if<EventList>(&result.Para))
            RunEvents(*events);
        return;
    // Reaches the entities of all the goal's sub-goals, not just those named in a condition.
    case GoalResultType::HandleComponent:
        if (const auto* change = std::get_if<HandleComponent>(&result.Para))
            HandleBoundEntities(goal, *change);
        return;
    case GoalResultType::StopGoal:
        if (const auto other = std::ranges::find_if(
                CurrentGoalDataList, [&](const auto& current) { return goalId && current->Goal->Id == *goalId; });
            other != CurrentGoalDataList.end())
            (*other)->GoalStatus = GoalStatus::Complete;
        return;
    case GoalResultType::ControlGoalValue:
        if (const auto* change = std::get_if<ControlGoalValue>(&result.Para))
            change->Calculation();
        return;
    case GoalResultType::UnlockArea:
        if (const auto* path = std::get_if<GoalResult::AreaPath>(&result.Para)) {
            // The path may lead to no object, and then there is nothing to unlock.
            if (const DeployAreaSlice* area = path->GetSceneObjectComponent())
                area->Unlock();
        }
        return;
    }
    // Every case returns, so only a value outside the enumeration gets here.
    throw std::out_of_range("GoalResultType");
}

// Moves a finished goal to the finished list and removes its HUD rows. Once the level has stopped,
// the lists are left as they are.
void GoalComponent::PutAway(const std::shared_ptr<RunTimeGoal>& goal)
{
    if (!CenterControlComponent::IsLevelStart)
        return;
    std::erase(CurrentGoalDataList, goal);
    FinishGoalDataList.push_back(goal);
    for (const auto& record : goal->SubGoalBindDataList) {
        // A record may have no row in the HUD.
        if (record->GoalHUD)
            record->GoalHUD->Object().Destroy();
    }
    // The last goal of a map may go while nothing else is checked, as between the two maps of a level: the panel
    // must not stay up without rows.
    Game::MainHUD()->RefreshMission();
}

// Finds the best medal still within reach. With 60, 120 and 180 seconds and 90 elapsed, index 1 is
// current and 30 seconds remain. The first match wins, so the stages must be ordered from the
// shortest time to the longest.
void GoalComponent::RateTimeStages()
{
    const auto stages = LevelDataConfig->Stages();
    CurrentStage = NoStage;
    bool hasTimeLimit = false;
    for (int index = 0; index < std::ssize(stages); ++index) {
        const MultiStageGoal* stage = stages[index];
        hasTimeLimit |= stage != nullptr;
        // Strict, so reaching a stage's time exactly already loses it.
        if (stage && stage->Time > LevelTime) {
            CurrentStage = index;
            RemainStageTime = stage->Time - LevelTime;
            return;
        }
    }
    // Only a level with at least one stage can be lost on time; without any, CurrentStage just
    // stays NoStage.
    if (hasTimeLimit)
        BattleFailed(Localize("[GoalComponent.56ec2c99c01a0116efa7d3abf6ac80b1]"));
}

} // namespace Gloamrun
