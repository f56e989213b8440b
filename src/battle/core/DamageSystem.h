#pragma once

#include "battle/core/CallForHelp.h"
#include "battle/core/DOTSEvent.h"
#include "battle/core/DamageComponents.h"
#include "engine/entities/EntitySystem.h"

namespace Gloamrun {

// The one place where a `DamageEvent` takes effect, and where queued heals do. Hits flash and push first, then armour,
// shields and invulnerability take theirs, and what is left costs health.
class DamageSystem final : public EntitySystem {
public:
    // A door has broken. `Building` is null for a free-standing barrier.
    struct OnOpenBuildingEvent {
        Entity Building;
        Entity Door;

        void Action() const;
    };

    struct SpawnBlood {
        Vec3 WorldPos{};
        int Count = 0;

        void Action() const;
    };

    explicit DamageSystem(World& world) : OnOpenBuildingEvents(world), m_OnSpawnBloodEvents(world) {}
    ~DamageSystem() override { CallForHelpMultiHashMap.Clear(); }

    // Has the unit's evaluation turn to the one who hit it, at playback.
    static void Counterattack(World& world, Entity unit, const DamageEvent& lastEvent);

    DOTSEvent<OnOpenBuildingEvent> OnOpenBuildingEvents;

private:
    void Update(World& world) override;
    void ReleaseMemory() override;
    void HurtUnits(World& world);
    void HurtDoors(World& world);

    DOTSEvent<SpawnBlood> m_OnSpawnBloodEvents;
    ParallelQueue<CallForHelp> m_CallsForHelp;
};

} // namespace Gloamrun
