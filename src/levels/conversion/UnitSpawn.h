#pragma once

#include "levels/conversion/CustomBehavior.h"
#include "levels/conversion/UnitDeployController.h"
#include "render/particles/SpriteSheetParticleValue.h"

namespace Gloamrun {

// A point that keeps putting out single units. Each unit of its groups is a template with an equal chance.
class UnitSpawn : public Convertible {
public:
    Gloamrun::UnitDeployController UnitDeployController;
    Gloamrun::UnitLogicType UnitLogicType{};
    OptionalHandle<Gloamrun::CustomBehavior> CustomBehavior;
    // The shortest and the longest pause, in seconds.
    Vec2 SpawnIntervalRange{};
    FIELDS(UnitDeployController, UnitLogicType, CustomBehavior, SpawnIntervalRange)

    void Convert(Entity entity, World& world) final;

protected:
    // May give the templates children, which are then copied with them.
    virtual void HandleEntities(std::span<const Entity> /*templates*/, World&) const {}
};

// Its units come out of the water with a splash.
class UnitSpawnInWater final : public UnitSpawn {
public:
    SpriteSheetParticleValue WaterEffect = SpriteSheetParticleValue::ZombieInWater;
    FIELDS_AFTER(UnitSpawn, WaterEffect)

private:
    void HandleEntities(std::span<const Entity> templates, World& world) const override;
};

// Sends a number of waves, drawn by weight, at random intervals. It has no entity.
class UnitSpawnObject final : public Component {
public:
    std::vector<UnitCombinationWare> UnitCombinationWares;
    Vec2 SpawnIntervalRange{};
    // The waves still to come.
    int MaxWareCount = 0;
    OptionalHandle<Gloamrun::CustomBehavior> CustomBehavior;
    Gloamrun::UnitLogicType UnitLogicType{};
    FIELDS(UnitCombinationWares, SpawnIntervalRange, MaxWareCount, CustomBehavior, UnitLogicType)

    void ResetTime();
    // Sends one wave, if any may be drawn.
    void Invoke() const;

private:
    void OnCreated() override { ResetTime(); }
    void OnUpdate() override;

    float m_CurrentTime = 0;
};

} // namespace Gloamrun
