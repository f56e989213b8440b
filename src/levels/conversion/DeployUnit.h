#pragma once

#include "levels/conversion/CustomBehavior.h"
#include "levels/conversion/Deploy.h"
#include "levels/conversion/UnitDeployController.h"

namespace Gloamrun {

// One unit, placed by hand.
class DeployUnit final : public Deploy, public DestroyRewards {
public:
    static constexpr int NoWeapon = -1;

    // `Other` builds no unit, and leaves the entity to the object's other scripts.
    Gloamrun::UnitType UnitType = UnitType::Human;
    int TeamId = Constant::HumanTeamId;
    int UnitId = 0;
    int WeaponId = NoWeapon;
    // Takes effect only with a path, even `Stand`.
    Gloamrun::UnitLogicType UnitLogicType = UnitLogicType::None;
    OptionalHandle<Gloamrun::CustomBehavior> CustomBehavior;
    // Lets it stand on a blocked cell.
    bool IgnorePathFinding = false;
    FIELDS(UnitType, TeamId, UnitId, WeaponId, UnitLogicType, CustomBehavior, DestroyRewardDataList,
           DestroyRewardItemList, IgnorePathFinding)

    void Convert(Entity entity, World& world) override;

private:
    void Build(Entity unit, World& world) const;
    void Register(Entity unit) const;
};

} // namespace Gloamrun
