#pragma once

#include "levels/conversion/DeployStaticUnit.h"
#include "levels/conversion/UnitDeployController.h"

namespace Gloamrun {

// A prop that attackers break to get through.
class DeployDoor final : public DeployStaticUnit {
public:
    Vec3 AttackPosOffSet{};
    // The cells of the path-finding grid that open when it breaks.
    std::vector<Int2> ReleasePos;
    FIELDS_AFTER(DeployStaticUnit, AttackPosOffSet, ReleasePos)

    // The point that attackers go to.
    Vec3 AttackPos() const;
    // `building` is null for a door that stands alone.
    void AddDoorData(Entity door, World& world, Entity building) const;

private:
    void HandleConvert(Entity entity, World& world, const StaticUnitDataConfig& config) override;
};

// A floor around its object, with its doors and those who are inside at the start. Its walls are the map's.
class DeployBuilding final : public Deploy {
public:
    std::vector<Handle<DeployDoor>> Doors;
    Vec2 Size{};
    bool IsOpen = false;
    Gloamrun::UnitDeployController UnitDeployController;
    FIELDS(Doors, Size, IsOpen, UnitDeployController)

    void Convert(Entity entity, World& world) override;

private:
    void LinkDoors(Entity building, World& world) const;
};

} // namespace Gloamrun
