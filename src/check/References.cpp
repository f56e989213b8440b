/*
 * Gives the rules their shared tests: whether an id or name leads to an entry in a loaded
 * database, and whether raw data holds enough. The lookups go through `ContentCheck::Get`, so when
 * the database did not load they end the calling rule instead of reporting each id as missing. The
 * list helpers pair a level's event lists with field names or places, so that a rule can report
 * where an event stands.
 */
#include "check/References.h"

#include "config/UpgradeDatabase.h"
#include "config/levels/ChapterDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "config/store/ItemDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/WeaponDatabase.h"

namespace Gloamrun {

namespace {

void ExpectFound(bool isFound, std::string_view kind, int id, const Place& at)
{
    at.Expect(isFound, fmt::format("there is no {} {}", kind, id));
}

} // namespace

void ExpectUnit(ContentCheck& check, int unitId, const Place& at)
{
    ExpectFound(check.Get<UnitDatabase>().FindUnit(unitId), "unit", unitId, at);
}

void ExpectZombie(ContentCheck& check, int unitId, const Place& at)
{
    // The id must pass both tests, so a unit that exists under an id outside the zombies' is still
    // reported as a missing zombie.
    ExpectFound(IsZombieUnitId(unitId) && check.Get<UnitDatabase>().FindUnit(unitId), "zombie", unitId, at);
}

void ExpectWeapon(ContentCheck& check, int weaponId, const Place& at)
{
    ExpectFound(check.Get<WeaponDatabase>().FindWeapon(weaponId), "weapon", weaponId, at);
}

void ExpectItem(ContentCheck& check, int itemId, const Place& at)
{
    ExpectFound(check.Get<ItemDatabase>().FindItemConfig(itemId), "item", itemId, at);
}

void ExpectItem(ContentCheck& check, int itemId, const ItemList& choices, const Place& at)
{
    // Being in the database is enough: an item that exists passes even when `choices` does not
    // offer it. The choices only fill the message, as in "there is no item 9; pick one of A (1), B
    // (2)".
    if (check.Get<ItemDatabase>().FindItemConfig(itemId))
        return;
    std::vector<std::string> offered;
    for (const auto& [name, id] : choices)
        offered.push_back(fmt::format("{} ({})", name, id));
    at.Report(fmt::format("there is no item {}; pick one of {}", itemId, fmt::join(offered, ", ")));
}

void ExpectSkill(ContentCheck& check, int skillId, const Place& at)
{
    ExpectFound(check.Get<CharacterSkillDatabase>().GetCharacterSkillConfig(skillId), "skill", skillId, at);
}

void ExpectUpgrade(ContentCheck& check, int upgradeId, const Place& at)
{
    // An upgrade's id is its index in the list: with 5 entries, 0 to 4 pass, while -1 and 5 are
    // reported.
    ExpectFound(upgradeId >= 0 && upgradeId < std::ssize(check.Get<UpgradeDatabase>().UpgradeEffectConfigs), "upgrade",
                upgradeId, at);
}

void ExpectLevel(ContentCheck& check, int levelId, const Place& at)
{
    ExpectFound(check.Get<ChapterDatabase>().FindLevelDataConfig(levelId), "level", levelId, at);
}

void ExpectAnimator(ContentCheck& check, const std::string& name, const Place& at)
{
    at.Expect(check.Get<SpriteSheetDatabase>().FindAnimator(name), fmt::format("there is no animator \"{}\"", name));
}

std::vector<std::pair<const EventList*, const char*>> LevelEventLists(const LevelDataConfig& level)
{
    // The pointers lead into `level`, which must outlive the result. Each name has to match the
    // field in the data, or a place made from it would point at nothing.
    return {{&level.OnEnterMapEvents, "OnEnterMapEvents"},
            {&level.OnSelectLevelEvents, "OnSelectLevelEvents"},
            {&level.OnEnterEvents, "OnEnterEvents"},
            {&level.OnExitEvents, "OnExitEvents"},
            {&level.OnLevelCompleteEvents, "OnLevelCompleteEvents"},
            {&level.OnLevelFailEvents, "OnLevelFailEvents"},
            {&level.OnLevelCompleteExitEvents, "OnLevelCompleteExitEvents"},
            {&level.OnLevelFailExitEvents, "OnLevelFailExitEvents"},
            {&level.OnLevelFirstCompleteEvents, "OnLevelFirstCompleteEvents"}};
}

void AddGoalResultLists(const LevelDataConfig& level, const Place& at,
                        std::vector<std::pair<const EventList*, Place>>& lists)
{
    // Appends and leaves what `lists` already holds. The indices of the record serve for the data
    // too, so the first goal's third success result gets the place
    // `at["Goals"][0]["SuccessfulResult"][2]["Para"]`.
    for (size_t goal = 0; goal < level.Goals.size(); ++goal) {
        for (const auto& [results, name] : {std::pair{&level.Goals[goal].SuccessfulResult, "SuccessfulResult"},
                                            std::pair{&level.Goals[goal].FailedResult, "FailedResult"}}) {
            for (size_t i = 0; i < results->size(); ++i) {
                // Null when the result carries another kind of parameter, which is then skipped.
                if (const auto* events = std::get_if<EventList>(&(*results)[i].Para))
                    lists.emplace_back(events, at["Goals"][goal][name][i]["Para"]);
            }
        }
    }
}

int IdAt(const Place& at)
{
    return static_cast<int>(at.Data().AsInteger());
}

void ExpectFields(const Place& at, std::initializer_list<std::string_view> fields)
{
    for (const std::string_view field : fields) {
        // Only null, an empty string and an empty list count as empty; a 0 or a false passes.
        const Json& value = at.Data()[field];
        at[field].Expect(!value.IsNull() && value != Json("") && value != Json(Json::Array{}), "must not be empty");
    }
}

void ExpectAtLeast(size_t count, const Place& list)
{
    // Counts the entries written in the data, not those of the record read from it.
    list.Expect(list.Data().Items().size() >= count, fmt::format("needs at least {} entries", count));
}

} // namespace Gloamrun
