#pragma once

#include "battle/core/GameUtility.h"
#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

#include <span>

namespace Gloamrun {

struct DoorDataBuffer;

// Scores each living unit's wish to attack, to be alert and to follow its behaviour chain.
class EvaluateSystem final : public EntitySystem {
public:
    static constexpr bool IsAgainst(int aTeamId, int bTeamId) { return GameUtility::IsAgainst(aTeamId, bTeamId); }
    static bool HasNullDoor(std::span<const DoorDataBuffer> doors);

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
