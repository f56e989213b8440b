#include "render/blood/ProxyParticleSystem.h"

namespace Gloamrun {

void ProxyParticleSystem::Reset()
{
    // TODO(wire): pass the resource component's blood material.
    BloodHandler = std::make_unique<Gloamrun::BloodHandler>(nullptr, OwnRandom().Next());
}

void ProxyParticleSystem::Spawn(float x, float y, int count)
{
    if (BloodHandler)
        BloodHandler->Spawn(x, y, count);
}

void ProxyParticleSystem::Update(World&)
{
    if (BloodHandler)
        BloodHandler->Update();
}

} // namespace Gloamrun
