#pragma once

#include "config/WeaponType.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The weapon that a unit is made with.
struct EquipWeapon {
    WeaponType Type{};
    int DefaultWeaponId = 0;
    // -1 for no limit.
    int TotalBulletCount = -1;
    // Where it is held, relative to the unit.
    Vec3 Pos{};
    FIELDS(Type, DefaultWeaponId, TotalBulletCount, Pos)
};

} // namespace Gloamrun
