#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "framework/pool/ObjectPool.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Keeps the puffs of smoke that mark where zombies are deployed.
class EffectComponent : public QuorvexFrameworkComponent {
public:
    void Launcher() override;

    // Shows nothing while every puff is in use.
    void TrySpawnDeploySmoke(Vec2 worldPosition);

private:
    ObjectPool<SceneObject>* m_DeployUnitObjectPool = nullptr;
};

} // namespace Gloamrun
