#include "levels/conversion/DeployBuilding.h"

#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/MapComponents.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/UnitComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/scene/Binding.h"
#include "framework/core/Log.h"
#include "levels/conversion/DeployUnitArea.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {

REGISTER_TYPES(DeployDoor, DeployBuilding);

namespace {

// Samples on the floor's edge do not count, which keeps its people off the walls.
Buffer<WalkableCell> FindWalkableCells(const BuildingData& floor)
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    Buffer<WalkableCell> cells;
    for (float x = floor.XMin; x <= floor.XMax; ++x) {
        for (float y = floor.YMin; y <= floor.YMax; ++y) {
            if (floor.IsInBuilding({x, y, 0}) && grid.GetGridObjectAt({x, y}).IsWalkable)
                cells.push_back({grid.GetXY({x, y})});
        }
    }
    return cells;
}

} // namespace

Vec3 DeployDoor::AttackPos() const
{
    return Object().Position() + AttackPosOffSet;
}

void DeployDoor::AddDoorData(Entity door, World& world, Entity building) const
{
    world.Add(door, DoorData{building, AttackPos()});
    auto& cells = world.Add<Buffer<ReleasePosBuffer>>(door);
    for (const Int2 cell : ReleasePos)
        cells.push_back({cell});
}

// The entity moves to the attack point, while its picture and its debris stay where the door was placed.
void DeployDoor::HandleConvert(Entity entity, World& world, const StaticUnitDataConfig&)
{
    world.Get<PositionData>(entity).Value += AttackPosOffSet;
    world.Add(entity, SpriteTransform{.OriginalPosOffset = -AttackPosOffSet});
    if (auto* effect = world.Find<EffectOnDestroyData>(entity))
        effect->PositionOffset -= AttackPosOffSet;

    world.Add(entity, BoundsData{.BoundsType = BoundsType::Box, .Size = Bounds, .Pivot = {0.5f, 0.5f}});
    world.Add<Buffer<DamageEvent>>(entity);
    if (!world.Has<DoorData>(entity))
        AddDoorData(entity, world, {});
}

void DeployBuilding::Convert(Entity entity, World& world)
{
    const Vec2 position = world.Get<PositionData>(entity).Value;
    const Box area = Box::FromCenter(position, Size);
    const BuildingData floor{Size, area.Min.x, area.Max.x, area.Min.y, area.Max.y, IsOpen};
    world.Add(entity, floor);
    world.Add(entity, FindWalkableCells(floor));
    LinkDoors(entity, world);
    DeployUnitArea::Execute(position, Size, UnitDeployController);
    InvokeAddToGoal(entity);
    // The battle lists its buildings when it starts, which is too early for one that a goal reveals.
    world.System<QuadrantSystem>().ResetMapBuilding();
}

void DeployBuilding::LinkDoors(Entity building, World& world) const
{
    Buffer<DoorDataBuffer> doors;
    for (const Handle<DeployDoor>& door : Doors) {
        if (!door) {
            Log::Error("{}有一个门为NULL", Object().Name);
            continue;
        }
        // A building that appears later may find a door already broken.
        if (const Entity entity = EntityConverter::PrimaryEntity(door.Get()); world.Exists(entity)) {
            doors.push_back({entity, door->AttackPos()});
            door->AddDoorData(entity, world, building);
        }
    }
    world.Add(building, doors);
}

} // namespace Gloamrun
