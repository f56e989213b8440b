/*
 * Two kinds of spawner. UnitSpawn converts into a spawner entity: it spawns each configured unit
 * once, lets subclasses and the custom behavior change it, and then marks it as a template listed
 * in the entity's `SpawnElement` buffer. UnitSpawnObject stays a script that counts down in
 * OnUpdate and deploys a weighted random wave whenever the time runs out.
 */
#include "levels/conversion/UnitSpawn.h"

#include "battle/core/SpawnerComponents.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/scene/Binding.h"
#include "framework/utility/Random.h"
#include "levels/conversion/DeployUnitArea.h"
#include "render/particles/SpriteSheetParticleSystem.h"

namespace Gloamrun {

REGISTER_TYPES(UnitSpawn, UnitSpawnInWater, UnitSpawnObject);

namespace {

constexpr Vec3 SplashOffset{0, -0.1f, -0.01f};

void AppendWithDescendants(World& world, Entity entity, Buffer<LinkedEntity>& group)
{
    group.push_back({entity});
    // Children know their parent but not the reverse, so each level searches all entities with
    // `ParentData`. A unit holding a weapon that has a particle gives the group unit, weapon,
    // particle.
    world.Query<const ParentData>().ForEach([&](Entity child, const ParentData& parent) {
        if (parent.Value == entity)
            AppendWithDescendants(world, child, group);
    });
}

// Its weapon and its particles are hidden and copied with it.
void MakeTemplate(World& world, Entity unit)
{
    Buffer<LinkedEntity> group;
    AppendWithDescendants(world, unit, group);
    for (const LinkedEntity& member : group)
        world.Add<EntityTemplate>(member.Value);
    world.Add(unit, group);
}

} // namespace

void UnitSpawn::Convert(Entity entity, World& world)
{
    world.Add(entity, UnitSpawnerData{.SpawnIntervalRange = SpawnIntervalRange});

    std::vector<Entity> templates;
    for (const UnitDeployConfig& group : UnitDeployController.UnitDeployConfigs) {
        // A negative Number counts as 0. All units of a group start at the same point.
        const std::vector<Vec3> points(std::max(group.Number, 0), Object().Position());
        std::ranges::copy(group.Spawn(points), std::back_inserter(templates));
    }
    // This must come before MakeTemplate, which gathers the descendants as they are then; a splash
    // added later would be left out of the group.
    HandleEntities(templates, world);

    Buffer<SpawnElement> elements;
    for (const Entity unit : templates) {
        if (CustomBehavior)
            CustomBehavior->DeployBehavior(world, unit, UnitLogicType);
        MakeTemplate(world, unit);
        elements.push_back({unit});
    }
    world.Add(entity, elements);
}

void UnitSpawnInWater::HandleEntities(std::span<const Entity> templates, World& world) const
{
    for (const Entity unit : templates)
        SpriteSheetParticleSystem::CreateParticle(world, {.Id = WaterEffect, .Position = SplashOffset, .Parent = unit});
}

void UnitSpawnObject::ResetTime()
{
    m_CurrentTime = Utility::Random::GetRandomInRange(SpawnIntervalRange.x, SpawnIntervalRange.y);
}

void UnitSpawnObject::OnUpdate()
{
    // With a custom behavior set, the countdown stands still until that behavior has its entity.
    if (CustomBehavior && !CustomBehavior->Entity)
        return;
    m_CurrentTime -= TimeSystem::DeltaTime();
    if (m_CurrentTime >= 0)
        return;
    if (MaxWareCount > 0) {
        // The wave is used up even when Invoke finds none to draw. With MaxWareCount at 0 the
        // timer keeps restarting but nothing is sent.
        --MaxWareCount;
        Invoke();
    }
    ResetTime();
}

void UnitSpawnObject::Invoke() const
{
    std::vector<const UnitCombinationWare*> eligible;
    for (const UnitCombinationWare& ware : UnitCombinationWares) {
        if (ware.MaxLimit > 0)
            eligible.push_back(&ware);
    }
    if (eligible.empty())
        return;
    // Weight matters only among the waves that passed the limit: weights 1 and 3 give chances of a
    // quarter and three quarters.
    const UnitCombinationWare* ware =
        Utility::Random::GetRandom(eligible, [](const UnitCombinationWare* each) { return each->Weight; });
    DeployUnitArea::Execute(Object().Position(), DeployUnitArea::WaveSize, ware->UnitDeploy, CustomBehavior.Get(),
                            UnitLogicType);
}

} // namespace Gloamrun
