#pragma once

#include "config/UnitLogicType.h"
#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct UnitSpawnerData {
    Gloamrun::UnitLogicType UnitLogicType{};
    Vec2 SpawnIntervalRange{};
    float NextSpawnTime = 0; // Seconds until the next unit.

    FIELDS(UnitLogicType, SpawnIntervalRange, NextSpawnTime)
};

// On a spawner: a template that it copies.
struct SpawnElement {
    static constexpr bool IsBufferElement = true;

    Entity Value;
};

} // namespace Gloamrun
