#pragma once

#include "engine/entities/EntitySystem.h"
#include "render/blood/BloodHandler.h"

#include <memory>

namespace Gloamrun {

// Keeps and steps the blood, whose drops are too many to be entities.
class ProxyParticleSystem final : public EntitySystem {
public:
    // Wipes all blood, and takes the blood material anew.
    void Reset();

    // For the main thread. There is no blood before the first `Reset`.
    void Spawn(float x, float y, int count);

    std::unique_ptr<Gloamrun::BloodHandler> BloodHandler;

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
