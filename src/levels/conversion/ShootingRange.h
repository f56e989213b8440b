#pragma once

#include "battle/core/Value.h"
#include "engine/entities/Entity.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Stands a unit on its object and has it fire on command, for trying weapons out.
class ShootingRange final : public Component {
public:
    int UnitId = 0;
    int WeaponId = -1;
    FIELDS(UnitId, WeaponId)

    Entity Shooter;
    Value ShootTime;
    bool IsShoot = false;

    void GenerateShooter();
    // With a new weapon.
    void ShootOnce() const;
    // Keeps firing for so many seconds.
    void Shoot(float time);

private:
    void OnUpdate() override;
    Entity Weapon() const;
};

} // namespace Gloamrun
