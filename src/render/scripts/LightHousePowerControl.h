#pragma once

#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Switches on the scenery of the band in which the lighthouse's power lies. It switches nothing off.
class LightHousePowerControl : public Component {
public:
    struct ShowObjectsConfig {
        int Value = 0; // The power at which the band starts.
        std::vector<Handle<SceneObject>> Objects;
        FIELDS(Value, Objects)
    };

    std::vector<ShowObjectsConfig> ShowObjectsConfigs;
    FIELDS(ShowObjectsConfigs)

protected:
    void OnEnabled() override;
};

} // namespace Gloamrun
