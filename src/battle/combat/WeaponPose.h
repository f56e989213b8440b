#pragma once

#include "battle/combat/Buffs.h"
#include "battle/combat/WeaponComponents.h"
#include "engine/core/Euler.h"
#include "engine/entities/EntityStore.h"
#include "engine/entities/Transforms.h"
#include "render/sprites/ReadOnlySpriteData.h"

namespace Gloamrun {

// Where a weapon is in its wielder's space. A weapon's picture points up from its origin, and the wielder faces left,
// so a quarter turn points it ahead.
struct WeaponPose {
    static constexpr float MacheteRestAngle = Pi / 4;
    static constexpr float GunRestAngle = Pi / 2;

    Vec3 Position{};
    Quat Rotation{1, 0, 0, 0};

    // Turned about the grip, and drawn back along its own length by `recoil`.
    static WeaponPose Turned(const WeaponData& weapon, const HandleData& hand, float radians, float recoil = 0)
    {
        const float lever = recoil + std::abs(PivotOf(weapon).y);
        const Vec3 swing(lever * std::sin(radians), lever - lever * std::cos(radians), 0);
        return {Upright(weapon, hand) + swing, RotationData::FromRadians(radians).Value};
    }

    static WeaponPose Shifted(const WeaponData& weapon, const HandleData& hand, Vec3 shift, Vec3 eulerAngles)
    {
        return {Upright(weapon, hand) + shift, FromEuler(eulerAngles)};
    }

    static WeaponPose AtRest(const WeaponData& weapon, const HandleData& hand)
    {
        if (weapon.Type == WeaponType::Spear)
            return {Upright(weapon, hand)};
        return Turned(weapon, hand, weapon.Type == WeaponType::Gun ? GunRestAngle : MacheteRestAngle);
    }

    // A strike stands still while the wielder is stunned.
    static bool IsFrozen(const EntityStore& entities, const WeaponData& weapon)
    {
        return !entities.Has<PositionData>(weapon.Parent) || entities.Has<Dizziness>(weapon.Parent);
    }

    void ApplyTo(PositionData& position, RotationData& rotation) const
    {
        position.Value = Position;
        rotation.Value = Rotation;
    }

private:
    static Vec3 PivotOf(const WeaponData& weapon)
    {
        return ReadOnlySpriteData::WeaponHandlePivotArray[weapon.WeaponIndex];
    }

    static Vec3 Upright(const WeaponData& weapon, const HandleData& hand)
    {
        constexpr Vec3 InFront{0, 0, -0.01f};
        return PivotOf(weapon) + hand.Pos + InFront;
    }
};

} // namespace Gloamrun
