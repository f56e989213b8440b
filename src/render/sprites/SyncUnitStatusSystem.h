#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

class PlayAnimWriter;

// Asks for the animation that a unit's state calls for, and keeps its walk in step with its speed.
class SyncUnitStatusSystem final : public EntitySystem {
public:
    explicit SyncUnitStatusSystem(World& world);

private:
    void Update(World& world) override;

    PlayAnimWriter& m_Requests;
};

} // namespace Gloamrun
