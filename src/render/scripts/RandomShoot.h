#pragma once

#include "engine/core/Routine.h"
#include "engine/entities/Entity.h"
#include "engine/entities/JobRandom.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Gloamrun {

// A sniper, whose sight glides from one of the player's zombies to the next and kills each with one shot.
class RandomShoot : public Component {
public:
    float Interval = 0; // Battle seconds between shots.
    Handle<SceneObject> Slight;
    Handle<Animator> SlightAnimator;
    FIELDS(Interval, Slight, SlightAnimator)

    // Null when no zombie lives.
    Entity GetRandomTarget();

protected:
    void OnStarted() override;

private:
    Routine Hunt();
    Routine Track(Entity target);
    // True when the sight is on the point.
    bool MoveSightTowards(Vec2 point);
    void Shoot(Entity target);

    JobRandom m_Random;
    float m_CoolDown = 0;
};

} // namespace Gloamrun
