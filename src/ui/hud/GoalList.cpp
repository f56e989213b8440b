/*
 * Builds and maintains the goal panel of a running level. ShowLevel writes the level's name and
 * stage times, and Add makes a row for each sub-goal that is to be shown, with markers for its
 * targets. Both rely on Refresh for the rest: Add ends with it, and the language callback runs it
 * after ShowLevel. Refresh updates the rows, shows the panel only if there are some, fits its
 * height and redraws the stage. Clear forgets the level and takes the rows away.
 */
#include "ui/hud/GoalList.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/MapComponents.h"
#include "battle/core/UnitComponents.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/core/Utf8.h"
#include "framework/core/MessageComponent.h"
#include "game/ResourceComponent.h"
#include "levels/goals/GoalComponent.h"
#include "render/particles/CreateParticleEvent.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "render/sprites/SpriteComponents.h"
#include "ui/core/Screens.h"
#include "ui/hud/GoalIndicator.h"
#include "ui/hud/StageMedal.h"

namespace Gloamrun {

REGISTER_TYPES(GoalList);

namespace {

constexpr float ListWidth = 470;
constexpr float FooterHeight = 65;
constexpr float TallestClosed = 270;
constexpr float TallestOpen = 1000;
constexpr float ResizeSeconds = 0.2f;

constexpr size_t LongestFramedName = 6;
constexpr float HurrySeconds = 10;
constexpr int SecondsPerMinute = 60;
constexpr float InFrontOfTarget = -0.1f;

// Only main goals that do not hide their indicator get edge markers, and only for kinds that are
// not in the list below.
bool HasEdgeMarkers(const Goal& goal, GoalType type)
{
    constexpr GoalType Placeless[] = {GoalType::KillAll,         GoalType::Time,      GoalType::Complete,
                                      GoalType::LightHousePower, GoalType::GoalValue, GoalType::Comment};
    return goal.LevelGoalType == LevelGoalType::Main && !goal.HideIndicator && std::ranges::count(Placeless, type) == 0;
}

void PutSignAbove(Entity target)
{
    World& world = BattleWorld();
    const SpriteUv* sprite = world.Find<SpriteUv>(target);
    const bool isUnit = world.Has<UnitData>(target);
    // Besides a sprite, the target must be a unit or a static unit; others get no sign.
    if (!sprite || (!isUnit && !world.Has<StaticUnit>(target)))
        return;
    // The quad's height serves as the offset from the parent, so a quad 2 high has its sign at y =
    // 2.
    world.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue().Push({
        .Id = isUnit ? SpriteSheetParticleValue::KillTarget : SpriteSheetParticleValue::DestructibleTarget,
        .Position = {0, sprite->QuadScale.y, InFrontOfTarget},
        .Parent = target,
    });
}

void ShowStageTime(SceneObject& line, const std::optional<MultiStageGoal>& stage)
{
    // A stage that the level does not define has its line hidden.
    line.SetActive(stage.has_value());
    if (stage)
        line.At("Text").Require<Label>().SetText(stage->GetStageTimeStr());
}

} // namespace

void GoalList::OnCreated()
{
    More->OnClick.Add(this, [this] {
        IsOpen = !IsOpen;
        FitHeight();
    });
    // The rows and the name are written from the configuration, so they follow a change of language here.
    const auto rewrite = [this] {
        if (!Object().IsActive())
            return;
        // Comes before Refresh, because ShowLevel puts the clock back and Refresh then restores
        // the sprite of the current stage.
        if (m_Level)
            ShowLevel(*m_Level);
        Refresh();
    };
    Game::Message->RegisterUIMessageReceiver(MessageKey::ChangeLanguage, {this, rewrite});
}

void GoalList::ShowLevel(const LevelDataConfig& level)
{
    // Keeps only the address for the language callback, so the configuration must stay alive until
    // Clear or the next level.
    m_Level = &level;
    const std::string name = Localize(level.Name);
    // Measured with Utf8::Length rather than in bytes, so that a short name in a multi-byte script
    // is framed too. A length of 6 gets the dashes, 7 does not.
    LevelName->SetText(Utf8::Length(name) <= LongestFramedName ? "- " + name + " -" : name);
    ShowStageTime(StageTimeTip->At("GoldStage"), level.GoldStage);
    ShowStageTime(StageTimeTip->At("SliverStage"), level.SliverStage);
    ShowStageTime(StageTimeTip->At("CopperStage"), level.CopperStage);
    // Stays until RefreshStage finds a stage, as that returns early on NoStage.
    StageImage->SetSprite(ClockSprite);
}

void GoalList::Add(const std::shared_ptr<RunTimeGoal>& goal, SceneObject& markerRoot)
{
    if (goal->Goal->NeedHide)
        return;
    // A goal that consists of a time limit alone still gets its row; otherwise it would not appear
    // at all.
    for (const auto& record : goal->SubGoalBindDataList) {
        // A time limit shows in the rows of the others.
        if (record->SubGoal->GoalType == GoalType::Time && goal->SubGoalBindDataList.size() > 1)
            continue;
        auto& row = Make<GoalHUDItem>(RowTemplate, Content->Object());
        record->GoalHUD = row;
        row.Init({record, goal});
        MarkTargets(row.Value, markerRoot);
    }
    // Needed after the rows are made: it fills in their texts and switches on a panel that was
    // hidden for having none.
    Refresh();
}

void GoalList::MarkTargets(const GoalHUDItemData& data, SceneObject& markerRoot) const
{
    const bool hasEdgeMarkers = HasEdgeMarkers(*data.RunTimeGoal->Goal, data.GoalBindData->SubGoal->GoalType);
    for (const EntityGoal& target : data.GoalBindData->EntityGoals) {
        // One marker for each target. The sign above the target does not depend on this test, so
        // side goals get it as well.
        if (hasEdgeMarkers)
            Make<GoalIndicator>(MarkerTemplate, markerRoot).Init({data, target.Entity});
        PutSignAbove(target.Entity);
    }
}

void GoalList::Refresh()
{
    const int rowCount = RefreshRows();
    Object().SetActive(rowCount > 0);
    MissionMoveGroup->Alpha = rowCount > 1 ? 1 : 0;
    FitHeight();
    RefreshStage();
}

int GoalList::RefreshRows() const
{
    int count = 0;
    for (SceneObject* row : Content->Object().Children()) {
        // Rows marked for destruction can still be among the children; counting them would keep an
        // empty panel open.
        if (row->IsDoomed())
            continue;
        row->Require<GoalHUDItem>().Refresh();
        ++count;
    }
    return count;
}

void GoalList::RefreshStage() const
{
    const GoalComponent& goals = *Game::Goal;
    const int seconds = static_cast<int>(goals.LevelTime);
    // The seconds are padded to two digits: 125.7 gives 2:05.
    StageTime->SetText(fmt::format("{}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute));
    if (goals.CurrentStage == GoalComponent::NoStage)
        return;

    StageImage->SetSprite(Game::Resource->GetStageSprite(goals.CurrentStage, true));
    // The value -1 is ruled out by name, since it would otherwise pass as less than ten seconds.
    // At 9.5 the stage flashes, at exactly 10 it does not.
    if (goals.RemainStageTime != -1 && goals.RemainStageTime < HurrySeconds)
        StageFlashing->Resume();
    else
        StageFlashing->Pause();
}

void GoalList::FitHeight()
{
    More->Object().At("Arrow").SetLocalScale({1, IsOpen ? -1 : 1});
    // The size read next is only right once the layout includes the present rows.
    Content->RebuildLayout();
    const float whole = Content->Size().y + FooterHeight;
    // Rows 300 high make 365 with the footer: closed, the panel is 270 high and the fade shows;
    // open, it is 365 and nothing is cut.
    const float height = std::min(whole, IsOpen ? TallestOpen : TallestClosed);
    CutFade->SetActive(whole > height);
    // Stores the new height and compares it with the old one, so frequent refreshes do not restart
    // the resize.
    if (std::exchange(m_Height, height) == height)
        return;
    // Brings a resize that is still running to its end before the next one starts from there.
    Tweens::CompleteAll(GoalScrollView);
    Tweens::MinSize(GoalScrollView, {ListWidth, height}, ResizeSeconds);
}

void GoalList::Clear()
{
    // Without a level and with the panel inactive, a change of language has nothing to rewrite.
    m_Level = nullptr;
    Content->Object().DestroyChildren();
    Object().SetActive(false);
    StageTimeTip->SetActive(false);
    StageFlashing->Pause();
}

} // namespace Gloamrun
