/*
 * Moves units by the pushes they have received, shakes sprites and flies thrown objects, in that
 * order and by the same frame time. Pushes wait in a buffer on the unit, weaken as they act and
 * are erased once spent. A thrown object follows its velocity and gravity until it falls below its
 * ground height, where hit tags end its flight.
 */
#include "battle/movement/ForceSystem.h"

#include "battle/combat/Buffs.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/WallSliding.h"
#include "config/Constant.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {
namespace {

// A push of strength f lasts 2f seconds and covers about 30 f² units.
constexpr float SpeedPerStrength = 30;
constexpr float StrengthLostPerSecond = 0.5f;
constexpr float ShakeSpeed = 3;

void ApplyPushes(World& world, float deltaTime)
{
    // Dizzy units lose their pushes before the next query could move them.
    world.Query<Buffer<ForceBuffer>>().All<Dizziness>().ForEachParallel(
        [](Buffer<ForceBuffer>& pushes) { pushes.clear(); });

    world.Query<Buffer<ForceBuffer>, PositionData>().ForEachParallel(
        [deltaTime](Buffer<ForceBuffer>& pushes, PositionData& position) {
            if (pushes.empty())
                return;
            Vec2 displacement{};
            for (auto push = pushes.rbegin(); push != pushes.rend(); ++push) {
                // The push acts at its present strength and weakens afterwards. In a frame of 0.02
                // seconds, strength 0.5 along a unit direction moves 0.5 * 0.02 * 30 = 0.3 units
                // and drops to 0.49.
                displacement += Vec2(push->Dir) * push->Value * deltaTime * SpeedPerStrength;
                push->Value -= StrengthLostPerSecond * deltaTime;
            }
            std::erase_if(pushes, [](const ForceBuffer& push) { return push.Value <= 0; });
            // The pushes go in as one sum, so opposite ones cancel before blocks are considered.
            position.Value = ComputePosWithBlock(position.Value, displacement);
        });
}

void FlyThrownObjects(World& world, float deltaTime)
{
    world.Query<Parabolic, PositionData>().None<IsHit>().ForEachParallel(
        [&](Entity entity, Parabolic& flight, PositionData& position) {
            position.Value += flight.Velocity * deltaTime;
            flight.Velocity += Constant::Gravity * deltaTime;

            const GroundY* ground = world.Find<GroundY>(entity);
            // The velocity check lets an object thrown from below its ground height rise first.
            // Without GroundY an object gets no hit here.
            if (ground && position.Value.y < ground->Value && flight.Velocity.y < 0)
                world.Commands().Add<OnHit, IsHit>(entity);
        });
}

} // namespace

void ForceSystem::Update(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    ApplyPushes(world, deltaTime);
    ShakeSprites(world, deltaTime);
    FlyThrownObjects(world, deltaTime);
}

// The renderer clears the offset after every frame, so the sprite trembles in place.
void ForceSystem::ShakeSprites(World& world, float deltaTime)
{
    world.Query<Shake, SpriteTransform>().ForEachParallel([&](QueryRow row, Shake& shake, SpriteTransform& sprite) {
        JobRandom random = RandomFor(row.Index);
        // Only the sprite's offset changes, so shaking doesn't alter the unit's position in the
        // battle.
        sprite.PosOffset.x += random.NextFloat() * shake.Value * ShakeSpeed * deltaTime;
        sprite.PosOffset.y += random.NextFloat() * shake.Value * ShakeSpeed * deltaTime;
        shake.Time -= deltaTime;
        if (shake.Time <= 0)
            world.Commands().Remove<Shake>(row.Entity);
    });
}

} // namespace Gloamrun
