/*
 * Builds cars that drive, with their picture, seats, collider, goal and path.
 * `DeployVehicle::Convert` does the main work, while two further scripts give an entity its
 * pictures for eight directions or make a team push the car. Pictures come from the "Car" group of
 * the static units, and a guid that is not found there is logged and ends that conversion early.
 * Passengers are kept here as unit ids in a buffer, which can still grow later through
 * `ConvertEntity`.
 */
#include "levels/conversion/DeployVehicle.h"

#include "battle/ai/ActionHub.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/UnitComponents.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/PathComponents.h"
#include "battle/movement/VehicleComponents.h"
#include "config/ConfigComponent.h"
#include "config/units/StaticUnitDatabase.h"
#include "config/units/UnitDatabase.h"
#include "engine/entities/Transforms.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/scene/Binding.h"
#include "framework/core/Log.h"
#include "game/Game.h"
#include "levels/conversion/DeployStaticUnit.h"
#include "render/sprites/AnimationComponents.h"
#include "render/sprites/SpriteComponents.h"
#include "units/specials/TransportCarrier.h"

namespace Gloamrun {

REGISTER_TYPES(DeployVehicle, EntityBoxCollider2D, EightDirAuthoring, TransportCarrierAuthoring);

namespace {

// Every car converted here starts with this many hit points; neither its fields nor its config
// change that.
constexpr float VehicleHp = 1000;

const StaticUnitDataConfig* FindCar(const std::string& guid)
{
    return Game::Config->Get<StaticUnitDatabase>()->FindStaticUnit("Car", guid);
}

// Moving flips the entity's scale, so the object's own goes into the picture.
SpriteUv ScaledSprite(const SpriteUvScaleData& picture, Vec3 scale)
{
    SpriteUv sprite{picture.Uvs, glm::abs(picture.Scale * scale)};
    // If just one of the two scales is negative in x, the picture is mirrored through its UVs. An
    // x of 0.25 with a z of 0.5 becomes -0.25 with 0.75, which is the same strip taken from its
    // other edge. Two negative scales cancel out.
    if (picture.Scale.x * scale.x < 0) {
        sprite.Value.z += sprite.Value.x;
        sprite.Value.x = -sprite.Value.x;
    }
    return sprite;
}

} // namespace

void DeployVehicle::Convert(Entity entity, World& world)
{
    ConvertEntity = entity;
    const StaticUnitDataConfig* config = FindCar(AssetGuid);
    if (!config) {
        Log::Error("Car {} {}为空", AssetGuid, Object().Name);
        return;
    }

    const Vec3 position = WithDepth(world.Get<PositionData>(entity).Value);
    AddPropSprite(world, entity, *config);
    // The object's scale has to be read here, before the next line adds `ScaleData` for the car's
    // own use.
    world.Add(entity, ScaledSprite(config->UvScaleData, world.Get<ScaleData>(entity).Value));
    world.AddAll<ScaleData, VehicleData>(entity);
    world.Add(entity, PositionData{position});
    world.Add(entity, Gloamrun::TeamId{TeamId});
    world.Add(entity, BoundsData{.BoundsType = BoundsType::Circle, .Size = Vec2(Bounds), .Pivot = {0.5f, 1}});
    AddSeats(entity, world);
    world.Add(entity, HPData{Value(VehicleHp)});
    // Starts from the same depth-corrected position as `PositionData`, so the two agree when the
    // car sets off.
    world.Add(entity, SpeedData(Speed, position));
    world.Add(entity, DirectionData{Direction});
    if (const auto* collider = Object().Get<EntityBoxCollider2D>())
        world.Add(entity, ColliderData{collider->Offset, collider->Size});
    InvokeAddToGoal(entity);

    // Without a path the car has just its direction and speed to go by, and gets none of the
    // components for following one.
    if (CustomBehavior) {
        CustomBehavior->DeployBehavior(world, entity, UnitLogicType::Follow);
        world.AddAll<ActionHub, PathFollow, Buffer<PathPos>>(entity);
    }
}

void DeployVehicle::AddSeats(Entity car, World& world) const
{
    // Both buffers are added even if they stay empty, so passengers can be appended later. `exits`
    // is filled before the second buffer is added, so its reference is not used after that.
    auto& exits = world.Add<Buffer<VehicleExitPoint>>(car);
    for (const Vec3 point : ExitPoints)
        exits.push_back({point});
    auto& passengers = world.Add<Buffer<Passenger>>(car);
    for (const UnitDeployConfig& group : UnitDeployController.UnitDeployConfigs) {
        if (!IsKnownUnit(group.Id))
            continue;
        // Each passenger has an entry of its own: a group of 3 with id 7 gives three entries with
        // id 7.
        for (int i = 0; i < group.Number; ++i)
            passengers.push_back({.UnitId = group.Id});
    }
}

// Passengers are built only when they step out, so one that could not be built must not get in.
bool DeployVehicle::IsKnownUnit(int unitId) const
{
    if (Game::Config->Get<UnitDatabase>()->FindUnit(unitId))
        return true;
    Log::Error("{} (object {}): there is no unit {}", Object().Name, Object().PlacedId, unitId);
    return false;
}

void DeployVehicle::AddPassengerToEntity(int unitId, int count) const
{
    // An unknown unit is logged once, whatever the count, and nobody gets in.
    if (!IsKnownUnit(unitId))
        return;
    // Unlike the passengers from the level data, these carry `Deploy` and `AddToGoal`. A count of
    // 0 or less adds nobody.
    for (int i = 0; i < count; ++i)
        BattleWorld().Append(ConvertEntity, Passenger{.UnitId = unitId, .Deploy = true, .AddToGoal = true});
}

void DeployVehicle::ConvertToEntity(ConversionMode mode)
{
    // The converter is added first if the object has none, so a car can be converted without one
    // in its level data.
    Object().GetOrAdd<EntityConverter>().Convert(mode);
    // The entity is first drawn a frame later.
    if (auto* sprite = Object().Get<SceneSprite>())
        CallAfterFrames(1, {sprite, [sprite] { sprite->SetEnabled(false); }});
}

// The pictures for the right are those for the left, which the mover mirrors.
void EightDirAuthoring::Convert(Entity entity, World& world)
{
    const StaticUnitDataConfig* up = FindCar(UpGuid);
    const StaticUnitDataConfig* down = FindCar(DownGuid);
    const StaticUnitDataConfig* left = FindCar(LeftGuid);
    const StaticUnitDataConfig* leftDown = FindCar(LeftDownGuid);
    const StaticUnitDataConfig* rightUp = FindCar(RightUpGuid);
    // One missing car is enough to leave the entity without `EightDir`, so a half-filled set of
    // pictures never gets there.
    if (!up || !down || !left || !leftDown || !rightUp) {
        Log::Error("{} (object {}): one of its directions names no car", Object().Name, Object().PlacedId);
        return;
    }
    // This picture is drawn facing right, but the mover mirrors what it shows for the right. The
    // copy is therefore flipped once here, say from a scale of 1.5 to -1.5, and serves both sides:
    // as it is for the left, and mirrored back for the right.
    SpriteUvScaleData leftUp = rightUp->UvScaleData;
    leftUp.Scale.x = -leftUp.Scale.x;
    world.Add(entity, EightDir{.Down = down->UvScaleData,
                               .Up = up->UvScaleData,
                               .Left = left->UvScaleData,
                               .Right = left->UvScaleData,
                               .LeftDown = leftDown->UvScaleData,
                               .RightDown = leftDown->UvScaleData,
                               .LeftUp = leftUp,
                               .RightUp = leftUp});
}

void TransportCarrierAuthoring::Convert(Entity entity, World& world)
{
    // Without a vehicle on the same object there is nothing to push, so the entity gets none of
    // the components below.
    if (!Object().Get<DeployVehicle>())
        return;
    world.Add(entity, TransportCarrier{Radius, MaxPushCount, EntityConverter::PrimaryEntity(CustomBehavior.Get())});
    world.Add<DirectionData>(entity);
    // Only a unit follows the path, and that unit's figure must not replace the picture of the car.
    world.Add<DisableAnimation>(entity);
}

} // namespace Gloamrun
