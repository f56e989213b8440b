#pragma once

#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A prop, a door or a vehicle.
struct StaticUnit {};

struct Wall {};

// A building's floor.
struct BuildingData {
    Vec2 AreaSize{};
    float XMin = 0;
    float XMax = 0;
    float YMin = 0;
    float YMax = 0;
    bool IsOpen = false; // One of its doors has been broken.

    bool IsInBuilding(Vec3 position) const
    {
        return XMin < position.x && position.x < XMax && YMin < position.y && position.y < YMax;
    }
};

// On a human: the building that it stands in, or null, and a copy of that building's data.
struct BelongBuilding {
    Entity Building;
    Gloamrun::BuildingData BuildingData{};
};

// On a building: a cell that its humans may wander to.
struct WalkableCell {
    static constexpr bool IsBufferElement = true;

    Int2 Pos{};
};

// On a building: one of its doors.
struct DoorDataBuffer {
    static constexpr bool IsBufferElement = true;

    Engine::Entity Entity;
    Vec3 WorldPos{};
};

struct DoorData {
    Entity BelongBuilding; // Null for a free-standing barrier.
    Vec3 AttackWorldPos{};
};

// On a door: a cell that becomes walkable when it breaks.
struct ReleasePosBuffer {
    static constexpr bool IsBufferElement = true;

    Int2 Pos{};
};

} // namespace Gloamrun
