/*
 * Passes spawns and updates on to the current blood handler, and does nothing while there is none.
 */
#include "render/blood/ProxyParticleSystem.h"

#include "game/Game.h"
#include "game/ResourceComponent.h"

namespace Gloamrun {

void ProxyParticleSystem::Reset()
{
    const Asset<Material> material = Game::Resource ? Game::Resource->BloodMat : nullptr;
    // The new handler is complete before the assignment destroys the old one.
    BloodHandler = std::make_unique<Gloamrun::BloodHandler>(material, OwnRandom().Next());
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
