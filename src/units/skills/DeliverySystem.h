#pragma once

#include "engine/entities/Entity.h"
#include "units/frame/AbilitySystem.h"

#include <vector>

namespace Gloamrun {

struct DeliveryPara;

// The player's delivery: zombies picked around a point freeze, fade out and turn up at another point.
class DeliverySystem final : public AbilitySystem {
public:
    DeliverySystem();

    // These three are for the main thread. Picks at most the para's number of the player's zombies around the point,
    // and adds them to the list.
    static void LockElite(World& world, Vec2 center, const DeliveryPara& para, std::vector<Entity>& picked);
    static void DeliveryElite(World& world, const std::vector<Entity>& picked, float needTime, Vec3 endPoint);
    // Lets the picked go where they stand.
    static void UnLockDeliveryElite(World& world, const std::vector<Entity>& picked);

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
