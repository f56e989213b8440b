/*
 * Fills the battle HUD: the team slots with their cost line, the two skill buttons, the unit
 * counts, the alert and the goal list. RefreshTeam gives the slots their units and a callback that
 * leads back to Select. Select stores the chosen slot in CenterControl, and RefreshSelectUnit
 * reads it from there, so the selection is shared state outside this class. Nothing here polls: a
 * change in the player's skills or in the alert shows only when the matching refresh is called.
 */
#include "battle/core/AlertSystem.h"
#include "battle/core/BattleWorld.h"
#include "config/ConfigComponent.h"
#include "config/units/UnitDatabase.h"
#include "engine/core/Format.h"
#include "engine/widgets/Toggle.h"
#include "game/CenterControlComponent.h"
#include "levels/goals/GoalComponent.h"
#include "meta/team/UnitSlot.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/AlertIndicator.h"
#include "ui/hud/CharacterSkillButton.h"
#include "ui/hud/GoalList.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

namespace {

constexpr float SelectSeconds = 0.3f;
constexpr float IdleSkillColdDown = 1;

// Null stands for an empty slot; the database is not asked about that id.
const UnitDataConfig* FindUnit(int unitId)
{
    return unitId == Team::EmptySlot ? nullptr : Game::Config->Get<UnitDatabase>()->FindUnit(unitId);
}

std::optional<CharacterSkill> OwnedSkill(int skillId)
{
    const CharacterSkill* skill = UserData::Instance().CharacterSkills.Find(skillId);
    // The skill is copied out, so the result does not depend on the player's collection staying as
    // it is.
    return skill ? std::optional(*skill) : std::nullopt;
}

} // namespace

void Main::ShowTeamName(const Gloamrun::Team& team)
{
    Team->At("Name").Require<Label>().SetText(team.ShownName(UserData::Instance().SelectTeamIndex));
}

void Main::RefreshTeam(const Gloamrun::Team& team)
{
    ShowTeamName(team);
    UnitSlot* firstFilled = nullptr;
    for (int index = 0; index < TeamSlotCount; ++index) {
        UnitSlot* slot = GetTeamSlot(index);
        // A team may list fewer units than there are slots. With two ids, the slots from index 2
        // on are still updated, but with null.
        const UnitDataConfig* unit = index < std::ssize(team.UnitIds) ? FindUnit(team.UnitIds[index]) : nullptr;
        // Switching a slot off is ignored, so it leaves the stored selection as it was.
        const auto selectWhenOn = [this, slot](bool isOn) {
            if (isOn)
                Select(*slot);
        };
        slot->UpdateData(unit, {this, selectWhenOn});
        if (unit && !firstFilled)
            firstFilled = slot;
    }
    if (firstFilled) {
        // Switched on silently so that the callback above does not run Select as well; the direct
        // call below does it once, whatever state the toggle was in.
        firstFilled->Toggle->SetOnSilently(true);
        Select(*firstFilled);
    } else {
        // With no unit in the team the stored selection is kept, and only the cost line is redrawn
        // from it.
        RefreshSelectUnit();
    }
}

void Main::Select(UnitSlot& slot)
{
    Game::CenterControl->SelectUnitSlot = slot;
    RefreshSelectUnit();

    Image& frame = slot.Toggle->Mark->Object().Require<Image>();
    // A fill that is still running from an earlier tap would write to the same frame as the new
    // one, so it is stopped before the fill restarts from 0.
    Tweens::KillAll(frame);
    frame.SetFill(0);
    Tweens::Fill(frame, 1, SelectSeconds).Eased(Ease::Linear);
}

void Main::RefreshSelectUnit()
{
    // With no selected slot the label keeps its text; a selected slot without a unit clears it.
    if (const Handle<UnitSlot> slot = Game::CenterControl->SelectUnitSlot) {
        const UnitDataConfig* unit = FindUnit(slot->UnitId);
        Team->At("Cost").Require<Label>().SetText(unit ? Format("{0}: {1}", Localize(unit->Name), unit->EnergyCost)
                                                       : "");
    }
}

UnitSlot* Main::GetTeamSlot(int index) const
{
    // Slots are found by object name, counted from "Slot0", so the names in the layout must match.
    // The result is null when the object or its UnitSlot is absent.
    const SceneObject* slot = Team->FindDescendant(fmt::format("Slot{}", index));
    return slot ? slot->Get<UnitSlot>() : nullptr;
}

void Main::ResetTeamSlotSealState()
{
    for (int index = 0; index < TeamSlotCount; ++index)
        GetTeamSlot(index)->SetSealState(false);
}

void Main::RefreshSkill()
{
    const UserData& player = UserData::Instance();
    SkillA->UpdateData(OwnedSkill(player.EquipCharacterSkill.SkillA));
    SkillB->UpdateData(OwnedSkill(player.EquipCharacterSkill.SkillB));
    if (!CenterControlComponent::IsLevelStart) {
        SkillA->ShowColdDown(IdleSkillColdDown);
        SkillB->ShowColdDown(IdleSkillColdDown);
    }
    // One owned skill is enough to show both buttons. A button whose equipped skill is not owned
    // has been given an empty optional above.
    SetSkillActive(!player.CharacterSkills.empty());
}

void Main::SetSkillActive(bool isActive)
{
    SetShown(SkillA, isActive);
    SetShown(SkillB, isActive);
}

void Main::SetSkillInteractable(bool isInteractable)
{
    SkillA->SetInteractable(isInteractable);
    SkillB->SetInteractable(isInteractable);
}

void Main::ReSetSkillBtnWhenIsOn(const std::string& name)
{
    // Picks the button that was not named, so that turning one skill on cancels the other. Any
    // name but SkillA's counts as SkillB's.
    CharacterSkillButton& other = name == SkillA->Object().Name ? *SkillB : *SkillA;
    if (other.IsOn())
        other.OnSkillCancel();
}

void Main::RefreshStatisticsData(int zombieCount, int humanCount, int deadCount)
{
    m_ShownStatistics = {zombieCount, humanCount, deadCount};
    StatisticsInfo->SetText(Localize("[Main.1c092306719a04a1f22fadacaf528094]", zombieCount, humanCount, deadCount));
}

void Main::RefreshAlert()
{
    AlertIndicator->UpdateData(BattleWorld().System<AlertSystem>().AlertStatus.Value);
}

void Main::SetEndLessTextActive(bool nowWare, bool nextWare)
{
    SetShown(NowWareLimitText, nowWare);
    SetShown(NextWareTimeText, nextWare);
}

void Main::AddMission(const std::shared_ptr<RunTimeGoal>& runTimeGoal)
{
    Mission->Add(runTimeGoal, *GoalIndicatorRoot);
}

void Main::RefreshMission()
{
    Mission->Refresh();
}

// The alert belongs to the level as much as its goals do: once the level is over nothing redraws it, and a raised
// alarm would go on showing over the base.
void Main::DestroyAllMission()
{
    Mission->Clear();
    AlertIndicator->UpdateData(0);
}

void Main::RefreshLevelName()
{
    Mission->ShowLevel(*Game::Goal->LevelDataConfig);
}

} // namespace Gloamrun
