#pragma once

#include "engine/entities/Entity.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A zombie of the player's that follows its object and never dies, for defenders to shoot at.
class FakeTarget final : public Component {
public:
    Engine::Entity Entity;

    void SpawnUnit();

private:
    void OnStarted() override { SpawnUnit(); }
    void OnUpdate() override;
};

// Leaves it to chance whether its object is there.
class RandomActive final : public Component {
public:
    float Probability = 0;
    FIELDS(Probability)

private:
    void OnCreated() override;
};

// Turns off the polygon collider beside it.
class DisableColliderOnLoad final : public Component {
    void OnStarted() override;
};

// Drifts a little to and fro.
class Cloud final : public Component {
    void OnStarted() override;
    void OnEnabled() override { m_Drift.Play(); }

    Tween m_Drift;
};

// Tells and shows cells of the path-finding grid.
class DebugIndicator final : public Component {
public:
    void PrintPos() const;
    void SetPos(Int2 cell) const;
};

} // namespace Gloamrun
