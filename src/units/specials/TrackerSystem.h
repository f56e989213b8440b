#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A tracker rushes at its target while that is near.
class TrackerSystem final : public AbilitySystem {
public:
    TrackerSystem();

private:
    void Act(World& world, float deltaTime) override;
};

// A dog rushes too, but thinks again only when a bark is due. Each bark calls the zombies around to where it stands.
class DogTrackerSystem final : public AbilitySystem {
public:
    DogTrackerSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
