// What the story relies on: flowcharts that end their scene, speech that leaves time between its lines, scene paths
// that name something in their level's map, and chapters that lead on to the next.

#include "check/References.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/scene/Template.h"
#include "levels/conversion/MapLoader.h"
#include "story/events/SceneEvents.h"

#include <set>

namespace Gloamrun {
namespace {

// Whoever starts a story waits for it to destroy itself.
const ContentRule flowchartsEnd([](ContentCheck& check) {
    for (const ContentFile* file : ContentFiles::WithLabels({"story"}, ".json")) {
        if (file->HasLabel("Speakers"))
            continue;
        check.ReportErrorsOf([&] {
            SceneObject& story = Assets::Require<Template>(file->Address)->InstantiateInactive();
            for (const Flowchart* chart : story.GetAllInChildren<Flowchart>())
                for (const std::string& block : chart->OpenEndedBlocks())
                    check.Report(file->Name, "Blocks." + block, "the flowchart can end here without DestroySelf");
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
