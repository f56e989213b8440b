#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A zombie that absorbs others and releases a stronger one.
struct MixData {
    int MixZombieNumber = 0;
    int CheckRadius = 0;
    float MixWaitTime = 0; // Seconds from the last absorption to the release.
    int ZombieId = 0;

    FIELDS(MixZombieNumber, CheckRadius, MixWaitTime, ZombieId)
};

struct MixInitState {};
struct FinishMix {};
struct MixLoadingState {};

// On a unit that is being pulled in.
struct MixedData {
    Entity Creator;
    Vec3 TargetPos{};
    float MixCheckRadius = 0; // The distance at which it was marked.
};

// On the body of a unit that has been pulled in. It stays invisible.
struct AbsorbedByMix {};

// On the mix zombie: a unit that it has absorbed.
struct MixedZombiesData {
    static constexpr bool IsBufferElement = true;

    Entity MixedZombieEntity;
    float Hp = 0;
    int Atk = 0;
    float Speed = 0;
};

// The stats of the zombie to release: first on the mix zombie, then on the released one.
struct MixProduceZombieBaseData {
    float Hp = 0;
    float Atk = 0;
    float Speed = 0;
};

// The released zombie has been given those stats.
struct MixProduceZombieInitState {};

// The two kinds of released zombie.
struct MixIData {
    FIELDS()
};

struct MixIIData {
    FIELDS()
};

} // namespace Gloamrun
