/*
 * Runs the story steps that act on the map and the HUD: flowcharts, news, chapter titles, a tip
 * and the switching of objects. Flowchart events meet in LockHudUntilGone, which blocks the HUD
 * until the flowchart's handle goes empty. Most get the flowchart from MakeFlowchart, while
 * ShowSceneFlowChat wakes one already placed in the map. A flowchart therefore has to destroy
 * itself, or its event never ends and the HUD stays locked.
 */
#include "story/events/SceneEvents.h"

#include "battle/core/TimeSystem.h"
#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/core/Lists.h"
#include "engine/widgets/Canvas.h"
#include "framework/core/Log.h"
#include "game/SpawnQuad.h"
#include "meta/team/UnitSlot.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/PlacementTipDialog.h"
#include "ui/hud/ChapterTitle.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(SceneFlowchart, ShowFlowChat, CheckTeamNeedGuide, FirstUseBlackMarketGuide, ShowSceneFlowChat, ShowNews,
               NewChapter, OpenTipDialog, SetActive);

namespace {

// The first slot always holds the common zombie.
constexpr int GuidedTeamSlot = 1;

Handle<SceneObject> MakeFlowchart(const AssetRef<Template>& flowchart)
{
    if (!flowchart)
        Log::Error("Flowchart 为NULL");
    // An unset reference gives an empty handle, for which the wait in LockHudUntilGone is already
    // over.
    return flowchart ? Instantiate(flowchart.Address) : nullptr;
}

Routine LockHudUntilGone(Handle<SceneObject> flowchart)
{
    Game::MainHUD()->SetUIInteractable(false);
    co_await Until([flowchart] { return !flowchart; });
    Game::MainHUD()->SetUIInteractable(true);
}

} // namespace

Routine ShowFlowChat::Invoke() const
{
    SpawnQuad::Instance().CanControl = false;
    co_await LockHudUntilGone(MakeFlowchart(Flowchart));
    SpawnQuad::Instance().CanControl = true;
}

Routine CheckTeamNeedGuide::Invoke() const
{
    // The guide has the player drag a kind that is not in the team yet; without one it could never end.
    UserData& player = UserData::Instance();
    const std::vector<int>& team = player.GetSelectTeam().UnitIds;
    // With kinds 1 and 2 unlocked and only 1 in the team, kind 2 sets this; with only 1 unlocked
    // it stays false.
    bool hasKindToPlace = false;
    for (const auto& [unitId, zombie] : player.ZombieDetailDic)
        hasKindToPlace = hasKindToPlace || (player.HasUnlockZombie(unitId) && !Contains(team, unitId));
    if (hasKindToPlace && Game::MainHUD()->GetTeamSlot(GuidedTeamSlot)->UnitId == Team::EmptySlot)
        co_await ShowFlowChat::Invoke();
}

Routine FirstUseBlackMarketGuide::Invoke() const
{
    // The stall's finishing and a visit to it can both ask for the guide; it plays once at a time.
    static bool isPlaying = false;
    if (!UserData::Instance().UserWorld.BlackMarket.IsFirstOpen || isPlaying)
        co_return;
    isPlaying = true;
    // A shared_ptr runs its deleter even for a null pointer, so the flag is cleared however this
    // coroutine ends, also when it is dropped halfway. IsFirstOpen is then still true, and the
    // guide can be asked for again.
    const std::shared_ptr<void> playing(nullptr, [](void*) { isPlaying = false; });
    co_await LockHudUntilGone(MakeFlowchart(Flowchart));
    UserData::Instance().UserWorld.BlackMarket.IsFirstOpen = false;
}

Routine ShowSceneFlowChat::Invoke() const
{
    Handle<SceneObject> flowchart;
    if (const SceneFlowchart* placed = SceneObject::FindOfType<SceneFlowchart>()) {
        Log::Debug(placed->Object().Name);
        flowchart = placed->Flowcharts.GetOr(FlowchartKey);
        if (flowchart)
            flowchart->SetActive(true);
        else if (placed->Flowcharts.Contains(FlowchartKey))
            Log::Error(FlowchartKey + "为NULL");
    }
    // A key that was not found leaves the handle empty, so the story goes on without a flowchart.
    return LockHudUntilGone(flowchart);
}

Routine ShowNews::Invoke() const
{
    // The HUD gets a pointer into this event, which must outlive the use of it.
    return Game::HUD->ShowNews(&NewsConfig);
}

Routine NewChapter::Invoke() const
{
    const std::vector<ChapterConfig>& chapters = Game::Config->Get<ChapterDatabase>()->ChapterConfigs;
    if (Index < 0 || Index >= std::ssize(chapters)) {
        Log::Error("There is no chapter with the index {}.", Index);
        co_return;
    }
    const Asset<Template> source = co_await Assets::Loading<Template>("UI/ChapterTitle");
    ChapterTitle& title = Make<ChapterTitle>(source, Game::HUD->Canvas->Object());
    // Capturing by reference works because the locals stay in the coroutine's frame until the
    // title calls done.
    co_await Completion<>([&](Callback<> done) { title.Show(Index, chapters[Index], done); });
}

Routine OpenTipDialog::Invoke() const
{
    TimeSystem::Pause(ClockOwner::Tip);
    co_await Dialog::ShowUntilClosed<PlacementTipDialog>();
    // Pause and resume must name the same owner.
    TimeSystem::Resume(ClockOwner::Tip);
}

Routine SetActive::Invoke() const
{
    if (SceneObject* object = Path.GetSceneObject())
        object->SetActive(Active);
    return {};
}

} // namespace Gloamrun
