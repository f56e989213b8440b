#pragma once

#include "ui/core/UIObject.h"

namespace Gloamrun {

// Something that a building or an upgrade requires.
struct DemandData {
    Asset<Sprite> Icon;
    // A square item has no room for it.
    std::string Label = {};
    std::string Demand;
    bool IsEnough = false;
    bool IsItem = false;
};

// A requirement as a line, in red while it is not met. Its template is "Item/DemandItem".
class DemandItem : public UIObject<DemandData> {
public:
    using Data = DemandData;

    Handle<Image> Icon;
    Handle<Engine::Label> Label;
    Handle<Engine::Label> Demand;
    FIELDS(Icon, Label, Demand)

    void Refresh() override;
};

// The same as a tile: "Item/SquareDemandItem".
class SquareDemandItem : public UIObject<DemandData> {
public:
    using Data = DemandData;

    Handle<Image> Icon;
    Handle<Label> Demand;
    FIELDS(Icon, Demand)

    void Refresh() override;
};

} // namespace Gloamrun
