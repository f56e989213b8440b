#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Calls one thunderbolt down on a fallen knight, metal torrent, guitarist or singer.
class HeroSystem final : public EntitySystem {
private:
    void Update(World& world) override;
};

} // namespace Gloamrun
