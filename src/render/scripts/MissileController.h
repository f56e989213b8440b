#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A missile that falls until it is below the height of its attack point, and there kills every unit within its radius.
// It starts wherever its object is: the two points give only the direction and the heights.
class MissileController : public Component {
public:
    Vec3 AttackPoint{};
    Vec3 StartPoint{};
    float Speed = 0;
    float Radius = 0;
    FIELDS(AttackPoint, StartPoint, Speed, Radius)

    bool IsExplosion = false;
    Signal<> OnExplosion;

    void Explosion();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void Fall();
};

} // namespace Gloamrun
