#pragma once

#include "battle/combat/Buffs.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/World.h"

namespace Gloamrun {

// What all kinds of buff share: being handed out by buff creators, and running out. A derived system gives its kind
// an effect. A hit in one frame puts the buff on at the end of the next, and it acts from the frame after that.
template <class Buff>
class BuffSystem : public EntitySystem {
protected:
    virtual void UpdateBuff(World& world) = 0;

private:
    void Update(World& world) final
    {
        AddBuff(world);
        UpdateBuff(world);
        RemoveBuff(world);
    }

    // A buff that is running is neither renewed nor stacked.
    static void AddBuff(World& world)
    {
        world.Query<const Buff, const Buffer<ActingOnEntityBuffer>>().template All<BuffCreator>().ForEachParallel(
            [&world](const Buff& original, const Buffer<ActingOnEntityBuffer>& hits) {
                for (const ActingOnEntityBuffer& hit : hits) {
                    if (world.Has<Buff>(hit.Value))
                        continue;
                    Buff copy = original;
                    copy.Creator = hit.Creator;
                    world.Commands().Add(hit.Value, copy);
                }
            });
    }

    static void RemoveBuff(World& world)
    {
        const float deltaTime = TimeSystem::DeltaTime();
        world.Query<Buff>().template None<BuffCreator>().ForEachParallel([&](Entity entity, Buff& buff) {
            float& time = BuffTime(buff);
            if (time == EndlessBuffTime)
                return;
            time -= deltaTime;
            if (time <= 0)
                world.Commands().Remove<Buff>(entity);
        });
    }
};

} // namespace Gloamrun
