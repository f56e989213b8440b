#pragma once

#include "battle/core/DOTSEvent.h"
#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Carries out idling, fleeing and obeying, lets passengers out of vehicles, and flies the bodies that were run over.
class ActionSystem final : public EntitySystem {
public:
    struct DeployPassengerEvent {
        int UnitId = 0;
        Vec3 Pos{};
        bool AddToGoal = false;

        void Action() const;
    };

    explicit ActionSystem(World& world) : m_OnDeployPassengerEvents(world) {}

private:
    void Update(World& world) override;
    void IdleHumans(World& world);
    void Escape(World& world);
    void DeployPassengers(World& world);

    DOTSEvent<DeployPassengerEvent> m_OnDeployPassengerEvents;
};

} // namespace Gloamrun
