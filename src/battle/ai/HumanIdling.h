#pragma once

#include "battle/ai/Actions.h"
#include "battle/core/UnitComponents.h"
#include "battle/movement/PathComponents.h"
#include "engine/entities/World.h"

namespace Gloamrun {

// One frame of a human with nothing to do, who stands, strolls or chats by turns.
struct HumanIdling {
    Engine::World& World;
    Entity Human;
    Entity Building;
    Vec2 Position{};
    UnitData& Unit;
    IdleAction& Idle;
    PathFollow& Follow;
    JobRandom Random;

    void Update(float deltaTime);

private:
    void PickBehavior();
    void Talk();
    void StartWalk();
    void ShuffleWithinCell();
};

} // namespace Gloamrun
