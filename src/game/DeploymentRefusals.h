#pragma once

#include "config/Constant.h"

namespace Gloamrun {

// Why a zombie cannot be put down at a point, as the tip that says so. Deployment and the delivery skill share them.
struct Refusal {
    const char* TextKey;
    Color TipColor;
};

namespace Refusals {
inline constexpr Refusal Sealed{"[SpawnQuad.efe2f230e11fd31791834499a4ccb26f]", Constant::ColdDownTipColor};
inline constexpr Refusal OffTheMap{"[SpawnQuad.0bbb663ce48799ac8c0621976e5515b7]", Constant::ColdDownTipColor};
inline constexpr Refusal Blocked{"[SpawnQuad.633e0ba6c9afa37ad55bd4383074ab8f]", Constant::ColdDownTipColor};
inline constexpr Refusal EnemiesInside{"[SpawnQuad.8b7b62b28332e7890b05799396c68f77]", Constant::HasEnemyTipColor};
inline constexpr Refusal NotReady{"[SpawnQuad.4c675c79bd723c9c82ffb9583e797243]", Constant::ColdDownTipColor};
inline constexpr Refusal NoEnergy{"[SpawnQuad.64e19a726488f4af91f2869c575a4856]", Constant::NoEnergyTipColor};
inline constexpr Refusal OverTheLimit{"[SpawnQuad.OverstepMaxSpawnCount]", Constant::HasEnemyTipColor};
} // namespace Refusals

} // namespace Gloamrun
