#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct AlertStatus {
    float Value = 0;
    // Somebody has called the police.
    bool IsExecuteLevel2Action = false;
};

// On a level that is alert enough, the first human to attack calls a police car.
class AlertSystem final : public EntitySystem {
public:
    AlertSystem();

    void ResetAlert(float defaultValue) { AlertStatus = {.Value = defaultValue}; }

    Gloamrun::AlertStatus AlertStatus;

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
