/*
 * Puts skills on the two battle slots and keeps the toggles of an open upgrade store in step with
 * them. A setter ignores the skill that its slot already holds; otherwise it switches off the
 * toggle of the skill that leaves, stores the new id, and then settles a clash with the other
 * slot. With the store closed, only the stored ids change.
 */
#include "player/CharacterSkill.h"

#include "engine/widgets/Toggle.h"
#include "meta/store/StoreWindow.h"
#include "meta/team/CharacterSkillUpgradeItem.h"

#include <string_view>

namespace Gloamrun {

namespace {

// Through the toggle's listeners, so that the row's rule empties the slot that it leaves.
void SetEquipToggle(int skillId, std::string_view slotName, bool isOn)
{
    if (skillId == -1)
        return;
    const StoreWindow* store = Windows::Find<StoreWindow>();
    if (!store || !Windows::IsActive<StoreWindow>())
        return;
    if (const CharacterSkillUpgradeItem* row = store->FindSkillRow(skillId))
        row->SlotToggle(slotName).SetOn(isOn);
}

} // namespace
void EquipCharacterSkill::SetSkillA(int id)
{
    if (CheckSKillAIsSame(id))
        return;
    // Comes before the assignment, because the toggle's row is looked up by the skill still in the
    // slot.
    SetAFocusToggleState(false);
    SkillA = id;
    // With A at 3 and B at 5, setting A to 5 switches off B's toggle in the row of skill 5. Two
    // empty slots also match, but -1 has no row and changes nothing.
    if (CheckABSkillIsSameItem())
        SetBFocusToggleState(false);
}

void EquipCharacterSkill::SetSkillB(int id)
{
    if (CheckSKillBIsSame(id))
        return;
    SetBFocusToggleState(false);
    SkillB = id;
    if (CheckABSkillIsSameItem())
        SetAFocusToggleState(false);
}

void EquipCharacterSkill::SetAFocusToggleState(bool isOn) const
{
    SetEquipToggle(SkillA, "A", isOn);
}

void EquipCharacterSkill::SetBFocusToggleState(bool isOn) const
{
    SetEquipToggle(SkillB, "B", isOn);
}

} // namespace Gloamrun
