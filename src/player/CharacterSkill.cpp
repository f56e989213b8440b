#include "player/CharacterSkill.h"

#include <string_view>

namespace Gloamrun {

namespace {

void SetEquipToggle(int skillId, std::string_view /*slotName*/, bool /*isOn*/)
{
    if (skillId == -1)
        return;
    // TODO(wire): in an open StoreWindow, set the toggle slotName of the row "Skill" + skillId, with its listeners.
}

} // namespace

void EquipCharacterSkill::SetSkillA(int id)
{
    if (CheckSKillAIsSame(id))
        return;
    SetAFocusToggleState(false);
    SkillA = id;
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
