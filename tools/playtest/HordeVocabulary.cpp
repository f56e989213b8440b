// The values of the player's horde: teams, kinds and skills.

#include "Vocabulary.h"
#include "player/UserData.h"

namespace Playtest {
namespace {

using namespace Gloamrun;

// Checks for an instance first, so a script that asks too early fails with a message it can act
// on.
UserData& Player()
{
    if (!UserData::HasInstance())
        Fail("nobody has logged in");
    return UserData::Instance();
}

Reading Number(double value)
{
    return value;
}

// The cast drops any fraction: 2.7 becomes 2.
int TakeInt(Words& words)
{
    return static_cast<int>(words.TakeNumber());
}

// `team-slot 2`: the kind in that place of the selected team, or -1.
const Value TeamSlot("team-slot", [](Words& words) -> Reading {
    const int slot = TakeInt(words);
    const std::vector<int>& ids = Player().GetSelectTeam().UnitIds;
    // Places count from 0, so a team of five takes 0 to 4. A place outside that fails the script,
    // unlike an empty one, which reads as -1.
    if (slot < 0 || slot >= std::ssize(ids))
        Fail("a team has no such place");
    return Number(ids[slot]);
});
const Value SelectedTeam("selected-team", [](Words&) { return Number(Player().SelectTeamIndex); });
const Value ZombieLevel("zombie-level", [](Words& words) {
    const ZombieDetailData* zombie = Player().GetZombieDetailData(TakeInt(words));
    // A zombie without data reads as -1 instead of failing, so a script can check that it is
    // absent.
    return Number(zombie ? zombie->Level : -1);
});
const Value ZombieSkin("zombie-skin", [](Words& words) {
    const UnitSkinData* skins = Player().GetZombieSkinData(TakeInt(words));
    return Number(skins ? skins->UsingSkinId : -1);
});
const Value SkillLevel("skill-level", [](Words& words) {
    const CharacterSkill* skill = Player().CharacterSkills.Find(TakeInt(words));
    return Number(skill ? skill->Level : -1);
});
const Value EquippedSkill("equipped-skill", [](Words& words) {
    // B is tried only when A did not match; any other word, or none, ends in the failure below.
    const bool isA = words.TakeIf("A");
    if (!isA && !words.TakeIf("B"))
        Fail("name the slot A or B");
    return Number(isA ? Player().EquipCharacterSkill.SkillA : Player().EquipCharacterSkill.SkillB);
});

} // namespace
} // namespace Playtest
