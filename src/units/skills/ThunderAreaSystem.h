#pragma once

#include "units/frame/AbilitySystem.h"
#include "units/skills/ThunderAreaData.h"

namespace Gloamrun {

// The player's thunder: a bolt that hurts everyone at once, and charged ground that pulses for a while. Neither takes
// sides.
class ThunderAreaSystem final : public AbilitySystem {
public:
    ThunderAreaSystem();

    // For the main thread: hurts every living unit nearer than `radius` at once, and leaves the charged ground.
    static void ReleaseThunder(World& world, Vec3 center, float radius, const ThunderData& thunder);

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
