#pragma once

#include "story/Event.h"
#include "story/NewsConfig.h"
#include "story/SceneObjectPath.h"

namespace Gloamrun {

// The flowcharts that are placed in a map, by key. Each starts inactive and plays once.
class SceneFlowchart : public Component {
public:
    OrderedMap<std::string, Handle<SceneObject>> Flowcharts;
    FIELDS(Flowcharts)
};

// Plays a flowchart with the camera and the HUD locked, until it destroys itself.
struct ShowFlowChat : Event {
    AssetRef<Template> Flowchart;
    FIELDS(Flowchart)

    Routine Invoke() const override;
};

// The same, only while the second slot of the team is empty.
struct CheckTeamNeedGuide : ShowFlowChat {
    Routine Invoke() const override;
};

// Plays on the first visit to the black market, with only the HUD locked.
struct FirstUseBlackMarketGuide : ShowFlowChat {
    Routine Invoke() const override;
};

// Plays a flowchart of the map's `SceneFlowchart`, with only the HUD locked.
struct ShowSceneFlowChat : Event {
    std::string FlowchartKey;
    FIELDS(FlowchartKey)

    Routine Invoke() const override;
};

struct ShowNews : Event {
    Gloamrun::NewsConfig NewsConfig;
    FIELDS(NewsConfig)

    Routine Invoke() const override;
};

// Shows a chapter's title.
struct NewChapter : Event {
    int Index = 0;
    FIELDS(Index)

    Routine Invoke() const override;
};

NAMED_ENUM(TipStyle, Placement);

// Holds the battle until a hint has been read.
struct OpenTipDialog : Event {
    Gloamrun::TipStyle TipStyle{};
    FIELDS(TipStyle)

    Routine Invoke() const override;
};

// Switches an object of the map on or off.
struct SetActive : Event {
    SceneObjectPath Path;
    bool Active = false;
    FIELDS(Path, Active)

    Routine Invoke() const override;
};

} // namespace Gloamrun
