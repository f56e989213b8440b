#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The singer performs a number every five seconds: a stunning dance, a sound wave, a thrown microphone, and after five
// of those a finale. When her health is low the stage's loudspeakers and fireworks join in. She shares the stage's
// hits and falls with it.
class FemaleSingerSystem final : public EntitySystem {
public:
    FemaleSingerSystem();

    // A spark that follows its target round walls and hurts only that one.
    static void CreateFireStar(World& world, float atk, Vec3 position, int teamId, Entity target);

private:
    void Update(World& world) override;
    void RunShow(World& world) const;

    // FemaleSingerProps.cpp
    static void StartProps(World& world);
    static void AttackWithProps(World& world);
    static void StopProps(World& world);

    // FemaleSingerProjectiles.cpp
    static void ThrowMicrophone(World& world, Entity singer);
    static void FlyFireStars(World& world);
    static void FlyMicrophones(World& world);
};

} // namespace Gloamrun
