/*
 * Counts down each spawner's timer in parallel and, once it has run out, queues a copy of a random
 * template for the spawner's position.
 */
#include "battle/core/UnitSpawnSystem.h"

#include "battle/core/SpawnerComponents.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

namespace Gloamrun {
namespace {

void SpawnCopy(CommandBuffer& commands, Entity original, PositionData position)
{
    commands.Defer([original, position](World& world) {
        if (const Entity copy = world.Instantiate(original)) {
            // Position and transform are replaced together, so the copy stands at the spawner and
            // not where its template does.
            world.Add(copy, position);
            world.Add(copy, WorldTransform::At(position.Value));
        }
    });
}

} // namespace

UnitSpawnSystem::UnitSpawnSystem()
{
    UpdateWhen<UnitSpawnerData>();
}

void UnitSpawnSystem::Update(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<UnitSpawnerData, const Buffer<SpawnElement>, const PositionData>().ForEachParallel(
        [&](QueryRow row, UnitSpawnerData& spawner, const Buffer<SpawnElement>& templates, PositionData position) {
            spawner.NextSpawnTime -= deltaTime;
            // Without templates the timer keeps falling, so a spawner that gets one after running
            // out copies it at its next update.
            if (spawner.NextSpawnTime >= 0 || templates.empty())
                return;
            JobRandom random = RandomFor(row.Index);
            SpawnCopy(world.Commands(), templates[random.NextInt(static_cast<int>(templates.size()))].Value, position);
            // The timer is set anew, not added to, so a long frame yields one copy and no backlog.
            spawner.NextSpawnTime = random.NextFloat(spawner.SpawnIntervalRange.x, spawner.SpawnIntervalRange.y);
        });
}

} // namespace Gloamrun
