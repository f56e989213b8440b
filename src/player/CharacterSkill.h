#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A skill that the player owns.
struct CharacterSkill {
    int Id = 0;
    int Level = 0;
    KeptFields Kept;
    FIELDS(Id, Level, Kept)
};

// The skills on the two buttons of the battle HUD; -1 is an empty slot.
struct EquipCharacterSkill {
    int SkillA = -1;
    int SkillB = -1;
    KeptFields Kept;
    FIELDS(SkillA, SkillB, Kept)

    // Neither empties the other slot when it holds the same skill: the upgrade store's toggle does, if it is open.
    void SetSkillA(int id);
    void SetSkillB(int id);

    // Switch the slot's toggle in the row of its skill, if the upgrade store is open.
    void SetAFocusToggleState(bool isOn) const;
    void SetBFocusToggleState(bool isOn) const;

    bool CheckSKillAIsSame(int id) const { return id == SkillA; }
    bool CheckSKillBIsSame(int id) const { return id == SkillB; }
    bool CheckABSkillIsSameItem() const { return SkillA == SkillB; }
};

} // namespace Gloamrun
