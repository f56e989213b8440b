#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Lists, for every rectangular area, the living units, doors and goal targets that stand strictly inside it.
class AreaSystem final : public EntitySystem {
public:
    AreaSystem();

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
