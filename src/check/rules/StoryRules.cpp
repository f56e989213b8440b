// What the story relies on: flowcharts that end their scene, speech that leaves time between its lines, scene paths
// and camera targets that name something in their level's map, a camera rig that cut-scenes put back, and chapters
// that lead on to the next.

#include "check/References.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/scene/Template.h"
#include "engine/sequencer/Sequencer.h"
#include "levels/conversion/Map.h"
#include "levels/conversion/MapLoader.h"
#include "story/clips/StoryClips.h"
#include "story/events/SceneEvents.h"

#include <set>

namespace Gloamrun {
namespace {

// Whoever starts a story waits for it to destroy itself, and a command that is wrong as written never does its part.
void CheckFlowcharts(ContentCheck& check, std::string_view file, const SceneObject& story)
{
    for (const Flowchart* chart : story.GetAllInChildren<Flowchart>()) {
        for (const std::string& block : chart->OpenEndedBlocks())
            check.Report(file, "Blocks." + block, "the flowchart can end here without DestroySelf");
        for (const auto& [place, fault] : chart->Faults())
            check.Report(file, place, fault);
    }
}

const ContentRule flowchartsEnd([](ContentCheck& check) {
    for (const ContentFile* file : ContentFiles::WithLabels({"story"}, ".json")) {
        if (file->HasLabel("Speakers"))
            continue;
        check.ReportErrorsOf([&] {
            SceneObject& story = Assets::Require<Template>(file->Address)->InstantiateInactive();
            CheckFlowcharts(check, file->Name, story);
            story.Destroy();
        });
    }
});

bool HoldsFlowchart(const SceneObject& map, const std::string& key)
{
    const SceneFlowchart* placed = map.Get<SceneFlowchart>();
    if (!placed)
        placed = map.GetInChildren<SceneFlowchart>();
    return placed && placed->Flowcharts.GetOr(key);
}

// A line of speech shows a second after the one before ended, and that second is taken from its own time.
void CheckSpeech(ContentCheck& check, const ContentFile& file, const Json& value)
{
    if (const Json* speech = value.Find("Dialogue"); speech && speech->Find("Sentences")) {
        const auto& sentences = speech->Find("Sentences")->Items();
        for (size_t i = 1; i < sentences.size(); ++i) {
            const Json* time = sentences[i].Find("Time");
            if (!time || time->AsNumber() <= 1)
                check.Report(file.Name, fmt::format("Sentences[{}].Time", i), "must be above 1 to show at all");
        }
    }
    for (const Json& item : value.Items())
        CheckSpeech(check, file, item);
    for (const auto& [key, member] : value.Members())
        CheckSpeech(check, file, member);
}

const ContentRule speech([](ContentCheck& check) {
    for (const char* label : {"story", "screens"})
        for (const ContentFile* file : ContentFiles::WithLabels({label}, ".json"))
            check.ReportErrorsOf([&] { CheckSpeech(check, *file, file->ReadJson()); });
});

// Each object that a level's events switch on or off, and each flowchart that they play from the map, is in that
// level's map.
const ContentRule scenePaths([](ContentCheck& check) {
    const auto [campaign, root] = check.Database<ChapterDatabase>();
    for (const auto& [chapter, chapterAt] : Each(campaign.ChapterConfigs, root["ChapterConfigs"])) {
        for (const auto& [level, at] : Each(chapter.Levels, chapterAt["Levels"])) {
            SceneObject* map = nullptr;
            for (const auto& [events, name] : LevelEventLists(level)) {
                for (size_t i = 0; i < events->size(); ++i) {
                    const auto* switching = dynamic_cast<const SetActive*>((*events)[i].get());
                    const auto* playing = dynamic_cast<const ShowSceneFlowChat*>((*events)[i].get());
                    if (!switching && !playing)
                        continue;
                    const bool hasMap = ContentFiles::Find(level.Scene, ".json") != nullptr;
                    if (playing)
                        at[name][i]["FlowchartKey"].Expect(hasMap, "the level has no map");
                    if (!hasMap)
                        continue;
                    check.ReportErrorsOf([&] {
                        if (!map)
                            map = &BuildInactiveMap(level.Scene);
                        if (switching)
                            at[name][i]["Path"].Expect(switching->Path.FindIn(*map) != nullptr,
                                                       "there is no such object in " + level.Scene);
                        else
                            at[name][i]["FlowchartKey"].Expect(HoldsFlowchart(*map, playing->FlowchartKey),
                                                               "there is no such flowchart in " + level.Scene);
                    });
                }
            }
            if (map)
                map->Destroy();
        }
    }
});

// The lists that play while the level's map is loaded, where a story finds what its camera, missiles and cut-scenes
// look for. The others play on the level map or in the base.
std::vector<std::pair<const EventList*, Place>> ListsOverTheMap(const LevelDataConfig& level, const Place& at)
{
    std::vector<std::pair<const EventList*, Place>> lists{
        {&level.OnEnterEvents, at["OnEnterEvents"]},
        {&level.OnExitEvents, at["OnExitEvents"]},
        {&level.OnLevelCompleteEvents, at["OnLevelCompleteEvents"]},
        {&level.OnLevelFailEvents, at["OnLevelFailEvents"]},
        {&level.OnLevelFirstCompleteEvents, at["OnLevelFirstCompleteEvents"]}};
    AddGoalResultLists(level, at, lists);
    return lists;
}

// Each object that the story's commands and clips look for is in the story or in the map, and is what they need.
void CheckNeeds(ContentCheck& check, std::string_view file, const SceneObject& story, const std::string& mapName)
{
    std::vector<PlacedNeed> needs;
    for (const Flowchart* chart : story.GetAllInChildren<Flowchart>())
        std::ranges::move(chart->SceneNeeds(), std::back_inserter(needs));
    for (const Sequencer* cutScene : story.GetAllInChildren<Sequencer>()) {
        const std::string below = cutScene->Object().Name + ".";
        for (PlacedNeed& need : cutScene->SceneNeeds())
            needs.push_back({below + need.Place, std::move(need.Need)});
    }
    for (const auto& [place, need] : needs) {
        const SceneObject* found = need.Path.empty() ? nullptr : SceneReference{need.Path}.Find(story);
        if (need.Path.empty()) {
            check.Report(file, place, "names no object");
        } else if (!found) {
            check.Report(file, place, fmt::format("\"{}\" names nothing in the story or in {}", need.Path, mapName));
        } else if (std::string fault = need.Fault ? need.Fault(*found) : ""; !fault.empty()) {
            check.Report(file, place, fmt::format("\"{}\" in {} {}", need.Path, mapName, fault));
        }
    }
}

// The camera rig is the touch surface, which the player's panning stays around. A cut-scene that jumps the rig must
// therefore end with it where the map put it, in the middle of the map.
void CheckRigComesBack(ContentCheck& check, std::string_view file, const SceneObject& story, const Map& map,
                       const std::string& mapName)
{
    constexpr float Tolerance = 0.01f;
    const Vec2 middle = map.Size.Center();
    for (const Sequencer* cutScene : story.GetAllInChildren<Sequencer>()) {
        const MoveCameraTargetClip* last = nullptr;
        std::string place;
        for (const auto& [name, track] : cutScene->Tracks) {
            for (size_t i = 0; i < track.size(); ++i) {
                const auto* jump = dynamic_cast<const MoveCameraTargetClip*>(track[i].get());
                if (jump && (!last || jump->At.value_or(0) >= last->At.value_or(0))) {
                    last = jump;
                    place = fmt::format("{}.Tracks.{}[{}]", cutScene->Object().Name, name, i);
                }
            }
        }
        if (last && glm::distance(Vec2(last->Pos), middle) > Tolerance)
            check.Report(file, place,
                         fmt::format("leaves the camera rig at ({}, {}), away from the middle ({}, {}) of {}, so that "
                                     "the player cannot pan over the whole map: end with a MoveCameraTarget there",
                                     last->Pos.x, last->Pos.y, middle.x, middle.y, mapName));
    }
}

// What a level's stories point the camera at, launch and cut to is in its map, as the stories look for it: first in
// themselves, then in every scene, of which the map is the only one in the level.
const ContentRule storyTargets([](ContentCheck& check) {
    const auto [campaign, root] = check.Database<ChapterDatabase>();
    for (const auto& [chapter, chapterAt] : Each(campaign.ChapterConfigs, root["ChapterConfigs"])) {
        for (const auto& [level, at] : Each(chapter.Levels, chapterAt["Levels"])) {
            const ContentFile* mapFile = ContentFiles::Find(level.Scene, ".json");
            if (!mapFile)
                continue;
            check.ReportErrorsOf([&] {
                SceneObject& map = BuildInactiveMap(level.Scene);
                const auto* placed = map.GetInChildren<SceneFlowchart>();
                if (placed) {
                    for (const auto& [key, story] : placed->Flowcharts) {
                        if (!story)
                            continue;
                        CheckFlowcharts(check, mapFile->Name, *story);
                        CheckNeeds(check, mapFile->Name, *story, level.Scene);
                    }
                }
                // Every cut-scene of the map, whether a story of its list holds it or an event switches it on.
                CheckRigComesBack(check, mapFile->Name, map, map.Require<Map>(), level.Scene);
                for (const auto& [events, listAt] : ListsOverTheMap(level, at)) {
                    for (size_t i = 0; i < events->size(); ++i) {
                        const Event* event = (*events)[i].get();
                        if (const auto* scene = dynamic_cast<const ShowSceneFlowChat*>(event)) {
                            listAt[i]["FlowchartKey"].Expect(placed && placed->Flowcharts.GetOr(scene->FlowchartKey),
                                                             "the map of " + level.Scene +
                                                                 " holds no story of this key");
                        }
                        const auto* shown = dynamic_cast<const ShowFlowChat*>(event);
                        const ContentFile* file =
                            shown ? ContentFiles::Find(shown->Flowchart.Address, ".json") : nullptr;
                        if (!file)
                            continue;
                        SceneObject& story = Assets::Require<Template>(file->Address)->InstantiateInactive();
                        CheckNeeds(check, file->Name, story, level.Scene);
                        CheckRigComesBack(check, file->Name, story, map.Require<Map>(), level.Scene);
                        story.Destroy();
                    }
                }
                map.Destroy();
            });
        }
    }
});

// The chapter panel lists a story once an event has unlocked it, and the map moves on to the next chapter once the
// current one's last story is complete. Without both, the player stays in the chapter for ever.
const ContentRule chaptersLead([](ContentCheck& check) {
    std::set<std::string> unlocked;
    std::set<std::string> completed;
    const auto collect = [](std::set<std::string>& ids) {
        return [&ids](const Place& at) {
            if (const Json* id = at.Data().Find("MainStoryId"); id && id->IsString())
                ids.insert(id->AsString());
        };
    };
    check.ForEachOfType("UnlockMainStory", collect(unlocked));
    check.ForEachOfType("CompleteMainStory", collect(completed));
    const auto [campaign, root] = check.Database<ChapterDatabase>();
    const auto& chapters = campaign.ChapterStories;
    for (size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        const auto& stories = chapters[chapter].MainStories;
        for (size_t index = 0; index < stories.size(); ++index) {
            // The login unlocks the very first.
            const Place at = root["ChapterStories"][chapter]["MainStories"][index]["Id"];
            if (chapter > 0 || index > 0)
                at.Expect(unlocked.contains(stories[index].Id), "no event unlocks this story");
            if (index + 1 == stories.size() && chapter + 1 < chapters.size())
                at.Expect(completed.contains(stories[index].Id),
                          "no event completes the chapter's last story, so the next chapter never opens");
        }
    }
});

} // namespace
} // namespace Gloamrun
