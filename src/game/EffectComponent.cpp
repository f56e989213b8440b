/*
 * Shows a puff of smoke at a deployment point from a pool of reused objects. Launcher makes the
 * pool and loads the template in the background; until that arrives the pool has no way to create
 * a puff.
 */
#include "game/EffectComponent.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "game/Game.h"

namespace Gloamrun {

REGISTER_TYPES(EffectComponent);

namespace {

constexpr float SmokeSeconds = 1;
constexpr int SmokeCapacity = 20;
constexpr float SmokeDepth = 5;

} // namespace

void EffectComponent::Launcher()
{
    m_DeployUnitObjectPool = &Game::ObjectPool->CreatePool<SceneObject>("DeployUnit", SmokeSeconds, SmokeCapacity);
    m_DeployUnitObjectPool->OnRecycle = {this, [](SceneObject& smoke) { smoke.SetActive(false); }};

    const auto useTemplate = [this](Asset<Template> smoke) {
        // If the template fails to load, CreateFunc stays unset and the game goes on without
        // smoke.
        if (smoke)
            m_DeployUnitObjectPool->CreateFunc = [this, smoke] { return &smoke->InstantiateInactive(&Object()); };
    };
    Assets::LoadAsync<Template>("Effect/smoke_enter1", {this, useTemplate});
}

void EffectComponent::TrySpawnDeploySmoke(Vec2 worldPosition)
{
    SceneObject* smoke = m_DeployUnitObjectPool ? m_DeployUnitObjectPool->Spawn() : nullptr;
    if (!smoke)
        return;
    // Placed before it is activated, so a reused puff does not show at its old position.
    smoke->SetPosition(Vec3{worldPosition, SmokeDepth});
    smoke->SetActive(true);
}

} // namespace Gloamrun
