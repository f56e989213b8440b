#pragma once

#include "engine/core/Math.h"
#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

#include <array>

namespace Gloamrun {

// The knight charges across his yard on a trail of fire, throws oil and sets it alight. At a fifth of his health he
// turns angry: he reloads faster, charges once more, and from then on only burns things.
class KnightThugUnitSystem final : public EntitySystem {
public:
    // His map must join these by walkable ground, or a charge never ends.
    static constexpr std::array<Vec3, 4> BrutalChargePoints{
        {{-6.56f, -7.65f, 0}, {-6.56f, -16.29f, 0}, {8.93f, -20.89f, 0}, {10.74f, -8.33f, 0}}};

    KnightThugUnitSystem();

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
