#pragma once

#include "levels/conversion/CustomBehavior.h"
#include "levels/conversion/Deploy.h"
#include "levels/conversion/UnitDeployController.h"

namespace Gloamrun {

// A car that drives, straight on or along a path, and may carry passengers.
class DeployVehicle final : public Deploy {
public:
    // One of the cars of `StaticUnitDatabase`.
    std::string AssetGuid;
    Vec3 Direction{};
    float Speed = 6;
    // Where passengers step out, from the car.
    std::vector<Vec3> ExitPoints;
    Gloamrun::UnitDeployController UnitDeployController;
    OptionalHandle<Gloamrun::CustomBehavior> CustomBehavior;
    int TeamId = Constant::StaticTeamId;
    float Bounds = 0;
    FIELDS(AssetGuid, Direction, Speed, ExitPoints, UnitDeployController, CustomBehavior, TeamId, Bounds)

    // Null until the car has converted.
    Entity ConvertEntity;

    void Convert(Entity entity, World& world) override;
    // Stories add passengers through the object.
    bool KeepsObject() const override { return true; }

    // They step out at once. Nothing happens before the car has converted.
    void AddPassengerToEntity(int unitId, int count) const;
    // For a car whose converter is `Manual`, such as one that a cut-scene has moved as a plain sprite.
    void ConvertToEntity(ConversionMode mode);

private:
    void AddSeats(Entity car, World& world) const;
    bool IsKnownUnit(int unitId) const;
};

// The box with which the vehicle on the same object runs units over.
class EntityBoxCollider2D final : public Component {
public:
    Vec2 Offset{};
    Vec2 Size{};
    FIELDS(Offset, Size)
};

// The cars of `StaticUnitDatabase` that show an object as it turns.
class EightDirAuthoring final : public Convertible {
public:
    std::string UpGuid;
    std::string DownGuid;
    std::string LeftGuid;
    std::string LeftDownGuid;
    std::string RightUpGuid;
    FIELDS(UpGuid, DownGuid, LeftGuid, LeftDownGuid, RightUpGuid)

    void Convert(Entity entity, World& world) override;
};

// Makes the vehicle on the same object one that its team pushes along a path.
class TransportCarrierAuthoring final : public Convertible {
public:
    float Radius = 0;
    int MaxPushCount = 0;
    Handle<Gloamrun::CustomBehavior> CustomBehavior;
    FIELDS(Radius, MaxPushCount, CustomBehavior)

    void Convert(Entity entity, World& world) override;
};

} // namespace Gloamrun
