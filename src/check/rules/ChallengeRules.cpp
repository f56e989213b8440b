/*
 * Checks the challenge database: both level styles need a group that has levels, the daily reward
 * needs at least one goal reward, and the map of an endless level must hold a spawner that carries
 * the level's id. The rule at the bottom walks the groups and asks RecordsItsWaves about the
 * endless ones. That function reads the map as raw JSON, so no scene is built here.
 */
#include "check/References.h"
#include "config/levels/ChallengeLevelDatabase.h"
#include "engine/assets/ContentFiles.h"

namespace Gloamrun {

namespace {

// The endless spawner writes the waves into the challenge of its own id; another id would record nothing.
bool RecordsItsWaves(const LevelDataConfig& level)
{
    const ContentFile* map = ContentFiles::Find(level.Scene, ".json");
    if (!map)
        return true; // The map rules name a missing map.
    // A missing or non-string member reads as an empty string, so the comparisons below simply
    // fail.
    const auto text = [](const Json& value, std::string_view key) {
        const Json* member = value.Find(key);
        return member && member->IsString() ? member->AsString() : std::string();
    };
    const Json data = map->ReadJson();
    for (const Json& layer : data["layers"].Items()) {
        const Json* objects = layer.Find("objects");
        if (!objects || !objects->IsArray())
            continue;
        for (const Json& object : objects->Items()) {
            if (text(object, "type") != "EndLessUnitSpawnObject" || !object.Find("properties"))
                continue;
            for (const Json& property : object["properties"].Items()) {
                // The name is compared first, so a value is read as an integer only for LevelID.
                if (text(property, "name") == "LevelID" && property["value"].AsInteger() == level.Id)
                    return true;
            }
        }
    }
    // Also reached when the map has no such spawner at all.
    return false;
}

const ContentRule challenges([](ContentCheck& check) {
    const auto [challenges, root] = check.Database<ChallengeLevelDatabase>();
    for (const ChallengeLevelStyle style : {ChallengeLevelStyle::Normal, ChallengeLevelStyle::EndLess}) {
        // A group of the right style with no levels in it does not count.
        const auto hasLevels = [style](const ChallengeLevelGroupConfig& group) {
            return group.LevelStyle == style && !group.LevelDatas.empty();
        };
        root["Values"].Expect(std::ranges::any_of(challenges.Values, hasLevels),
                              fmt::format("needs a group of {} levels", EnumName(style)));
    }
    ExpectAtLeast(1, root["TessikComicDailyReward"]["GoalRewards"]);
    for (const auto& [group, groupAt] : Each(challenges.Values, root["Values"])) {
        if (group.LevelStyle != ChallengeLevelStyle::EndLess)
            continue;
        for (const auto& [challenge, at] : Each(group.LevelDatas, groupAt["LevelDatas"]))
            at["LevelConfig"]["Scene"].Expect(RecordsItsWaves(challenge.LevelConfig),
                                              "the map needs an endless spawner with this level's LevelID");
    }
});

} // namespace

} // namespace Gloamrun
