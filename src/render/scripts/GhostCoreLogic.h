#pragma once

#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Raises the level's "Fusion value" for each electric-shock tower that stands, and more for each that falls. It goes
// by engine time, so the value rises during a pause too.
class GhostCoreLogic : public Component {
public:
    FIELDS()

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    static constexpr float CheckInterval = 7;

    float m_NextCheckTime = CheckInterval;
};

} // namespace Gloamrun
