// The stories that a battle plays hold it still while their lines wait for the player: one who reads slowly must not
// find the level lost, or its goals counted, when the last line goes. They let it run again before the battle goes on,
// and do not wait, with the battle held, for what only its clock moves.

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

// What the battle's clock may be doing at a point of a story, by the ways that lead there.
enum Clock : unsigned { Running = 1, Stopped = 2 };

// Follows a story's blocks from its first, with the clock as each way through leaves it, and reports what waits on
// the wrong side of it.
class ClockWalk {
public:
    ClockWalk(ContentCheck& check, std::set<std::string>& reported, std::string_view file, std::string prefix,
              const Flowchart& chart)
        : m_Check(check), m_Reported(reported), m_File(file), m_Prefix(std::move(prefix)), m_Chart(chart)
    {
    }

    // The clocks with which the story can end.
    unsigned From(unsigned clocks)
    {
        if (m_Chart.Blocks.begin() == m_Chart.Blocks.end())
            return clocks;
        for (const Clock clock : {Running, Stopped}) {
            if (clocks & clock)
                Visit(m_Chart.Blocks.begin()->first, clock);
        }
        return m_Ends;
    }

private:
    void Visit(const std::string& name, Clock clock)
    {
        const Flowchart::Block* block = m_Chart.Blocks.Find(name);
        if (!block || !m_Seen.insert({name, clock}).second)
            return;
        for (size_t i = 0; i < block->size(); ++i) {
            const FlowCommand::Outline outline = (*block)[i]->Describe();
            const std::string place = fmt::format("{}Blocks.{}[{}]", m_Prefix, name, i);
            if (outline.WaitsForPlayer && clock == Running)
                Report(place, "waits for the player while the battle runs on under it; stop its clock first "
                              "(ControlGameTime)");
            if (outline.WaitsForGameClock && clock == Stopped)
                Report(place, "waits for what the battle's clock moves, with that clock stopped, so for ever");
            if (outline.SetsGameClock)
                clock = *outline.SetsGameClock > 0 ? Running : Stopped;
            for (const std::string& next : outline.Blocks)
                Visit(next, clock);
            if (!outline.MayContinue) {
                if (outline.Blocks.empty())
                    m_Ends |= clock;
                return;
            }
        }
        // A block that runs out lingers, which the flowchart rule reports; the clock stays as it is.
        m_Ends |= clock;
    }

    void Report(const std::string& place, std::string_view reason)
    {
        if (m_Reported.insert(fmt::format("{}: {}", m_File, place)).second)
            m_Check.Report(m_File, place, reason);
    }

    ContentCheck& m_Check;
    std::set<std::string>& m_Reported;
    std::string m_File;
    std::string m_Prefix;
    const Flowchart& m_Chart;
    std::set<std::pair<std::string, Clock>> m_Seen;
    unsigned m_Ends = 0;
};

// The lists that a level plays while its battle runs: its start, and the results of its goals.
std::vector<std::pair<const EventList*, Place>> ListsInBattle(const LevelDataConfig& level, const Place& at)
{
    std::vector<std::pair<const EventList*, Place>> lists{{&level.OnEnterEvents, at["OnEnterEvents"]}};
    AddGoalResultLists(level, at, lists);
    return lists;
}

const ContentRule battleHeld([](ContentCheck& check) {
    std::set<std::string> reported;
    const auto [campaign, root] = check.Database<ChapterDatabase>();
    for (const auto& [chapter, chapterAt] : Each(campaign.ChapterConfigs, root["ChapterConfigs"])) {
        for (const auto& [level, at] : Each(chapter.Levels, chapterAt["Levels"])) {
            const ContentFile* mapFile = ContentFiles::Find(level.Scene, ".json");
            SceneObject* map = nullptr;
            for (const auto& [events, listAt] : ListsInBattle(level, at)) {
                unsigned clocks = Running;
                for (const auto& event : *events) {
                    if (dynamic_cast<const OpenTipDialog*>(event.get())) {
                        // The tip holds the battle while it is read and then lets go of its own hold, which leaves
                        // a story's as it was.
                        continue;
                    }
                    if (const auto* shown = dynamic_cast<const ShowFlowChat*>(event.get())) {
                        const ContentFile* file = ContentFiles::Find(shown->Flowchart.Address, ".json");
                        if (!file)
                            continue;
                        check.ReportErrorsOf([&] {
                            SceneObject& story = Assets::Require<Template>(file->Address)->InstantiateInactive();
                            if (const Flowchart* chart = story.Get<Flowchart>())
                                clocks = ClockWalk(check, reported, file->Name, "", *chart).From(clocks);
                            story.Destroy();
                        });
                    } else if (const auto* placed = dynamic_cast<const ShowSceneFlowChat*>(event.get())) {
                        if (!mapFile)
                            continue;
                        check.ReportErrorsOf([&] {
                            if (!map)
                                map = &BuildInactiveMap(level.Scene);
                            const auto* stories = map->Get<SceneFlowchart>();
                            if (!stories)
                                stories = map->GetInChildren<SceneFlowchart>();
                            const SceneObject* story =
                                stories ? stories->Flowcharts.GetOr(placed->FlowchartKey).Get() : nullptr;
                            if (const Flowchart* chart = story ? story->Get<Flowchart>() : nullptr)
                                clocks = ClockWalk(check, reported, mapFile->Name,
                                                   fmt::format("Flowcharts.{}.", placed->FlowchartKey), *chart)
                                             .From(clocks);
                        });
                    } else if (const auto* switched = dynamic_cast<const SetActive*>(event.get());
                               switched && switched->Active && mapFile) {
                        // A story of the map that this switches on starts there and then, and the list goes on
                        // beside it, with the clock as either leaves it.
                        check.ReportErrorsOf([&] {
                            if (!map)
                                map = &BuildInactiveMap(level.Scene);
                            const SceneObject* object = switched->Path.FindIn(*map);
                            if (!object)
                                return;
                            const unsigned before = clocks;
                            for (const Flowchart* chart : object->GetAllInChildren<Flowchart>()) {
                                if (&chart->Object() == object || chart->Object().IsActiveSelf())
                                    clocks |= ClockWalk(check, reported, mapFile->Name,
                                                        fmt::format("{}.", chart->Object().Name), *chart)
                                                  .From(before);
                            }
                        });
                    }
                }
                if (clocks & Stopped)
                    listAt.Report("leaves the battle's clock stopped, so the battle stands still for good");
            }
            if (map)
                map->Destroy();
        }
    }
});

} // namespace
} // namespace Gloamrun
