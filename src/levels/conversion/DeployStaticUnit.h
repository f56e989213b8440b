#pragma once

#include "levels/conversion/Deploy.h"
#include "render/particles/DOTSParticleType.h"

namespace Gloamrun {

struct StaticUnitDatabase;
struct StaticUnitDataConfig;

// A prop, which stands on its object. It can be hurt only when a goal is bound to it.
class DeployStaticUnit : public Deploy {
public:
    // A group of `StaticUnitDatabase`, or empty for whichever holds the prop.
    std::string AssetType;
    // Empty for the prop that the object is named after.
    std::string AssetGuid;
    // Sorts the prop as if it stood this much further up.
    float ZOffset = 0;
    int TeamId = Constant::StaticTeamId;
    bool IgnoreInWallHushMash = false;
    Vec2 Bounds{};
    FIELDS(AssetType, AssetGuid, ZOffset, TeamId, IgnoreInWallHushMash, Bounds)

    const std::string& Guid() const;
    const StaticUnitDataConfig* FindConfig(const StaticUnitDatabase& props) const;

    void Convert(Entity entity, World& world) final;

protected:
    // The last step of the conversion.
    virtual void HandleConvert(Entity entity, World& world, const StaticUnitDataConfig& config);

private:
    void AddToGoal(Entity entity, World& world) const;
};

// A particle that stays where it was placed, such as a fire.
class DeployEffect final : public Deploy {
public:
    DOTSParticleType ParticleType{};
    std::string EffectName;
    float ZOffset = 0;
    FIELDS(ParticleType, EffectName, ZOffset)

    void Convert(Entity entity, World& world) override;
};

// Makes the entity a static unit that shows the prop, with its animator.
void AddPropSprite(World& world, Entity entity, const StaticUnitDataConfig& config);

} // namespace Gloamrun
