#pragma once

#include "check/ContentCheck.h"
#include "config/levels/LevelDataConfig.h"
#include "config/store/ItemDatabase.h"

namespace Gloamrun {

// Each reports at the place when the id, GUID or name leads nowhere.
void ExpectUnit(ContentCheck& check, int unitId, const Place& at);
void ExpectZombie(ContentCheck& check, int unitId, const Place& at);
void ExpectWeapon(ContentCheck& check, int weaponId, const Place& at);
void ExpectItem(ContentCheck& check, int itemId, const Place& at);
// For a field that picks its item from a list: the finding names what the list offers.
void ExpectItem(ContentCheck& check, int itemId, const ItemList& choices, const Place& at);
void ExpectSkill(ContentCheck& check, int skillId, const Place& at);
void ExpectUpgrade(ContentCheck& check, int upgradeId, const Place& at);
void ExpectLevel(ContentCheck& check, int levelId, const Place& at);
void ExpectAnimator(ContentCheck& check, const std::string& name, const Place& at);

// Each event list of a level, with the name of its field.
std::vector<std::pair<const EventList*, const char*>> LevelEventLists(const LevelDataConfig& level);
// Adds the event lists that the level's goals play as their results, with their places below the level's.
void AddGoalResultLists(const LevelDataConfig& level, const Place& at,
                        std::vector<std::pair<const EventList*, Place>>& lists);

// The whole number in the data, where a missing one is 0.
int IdAt(const Place& at);

// Reports each of the fields that the data leaves out or empty.
void ExpectFields(const Place& at, std::initializer_list<std::string_view> fields);
// Reports a list that is shorter.
void ExpectAtLeast(size_t count, const Place& list);

} // namespace Gloamrun
