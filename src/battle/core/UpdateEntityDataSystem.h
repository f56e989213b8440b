#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Strengthens the first human team by the player's upgrades. Each upgrade level is applied once, so humans who come
// after a level's first frame miss it.
class UpdateEntityDataSystem final : public EntitySystem {
public:
    UpdateEntityDataSystem();

    // The next level applies all upgrade levels again.
    void ResetEnemyLevel() { m_EnemyLevel = 0; }

private:
    void Update(World& world) override;

    int m_EnemyLevel = 0;
};

} // namespace Gloamrun
