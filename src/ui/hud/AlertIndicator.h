#pragma once

#include "ui/core/UIObject.h"

namespace Gloamrun {

// Shows the town's alert level as a row of lamps, from level 1 on.
class AlertIndicator : public UIObject<float> {
public:
    std::vector<Handle<Image>> Indicator;
    Asset<Sprite> Lit;
    Asset<Sprite> Unlit;
    FIELDS(Indicator, Lit, Unlit)

    void Refresh() override;
};

} // namespace Gloamrun
