#pragma once

#include "battle/core/CellMap.h"
#include "engine/entities/Entity.h"
#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct ProtectQuadrantData {
    Engine::Entity Entity;
    Vec3 Pos{};
    int TeamId = 0;
    float ProtectWeight = 0;
    float ProtectDistance = 0;
    int RemainProtectCount = 0; // Free places for guards.
};

// Lists by quadrant the protected targets that have room for more guards.
class ProtectTargetQuadrantSystem final : public EntitySystem {
public:
    CellMap<ProtectQuadrantData> NeedProtectEntityHashMap;

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
