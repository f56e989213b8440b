/*
 * Takes zombies through a delivery whose stages are components on them. `LockElite` tags the
 * picked, and `Freeze` stuns and marks them in the next `Act`. `DeliveryElite` adds the time and
 * the destination, after which `Deliver` fades them out and moves them. `UnLockDeliveryElite`
 * breaks this off before a destination is given, and leaves a tag by which `ResetActions` gives
 * them a new action.
 */
#include "units/skills/DeliverySystem.h"

#include "battle/ai/Actions.h"
#include "battle/ai/DOTSExtension.h"
#include "config/skills/CharacterSkillPara.h"
#include "render/sprites/SpriteComponents.h"
#include "units/frame/Targeting.h"
#include "units/skills/DeliveryComponents.h"
#include "units/specials/BrambleData.h"
#include "units/specials/MixData.h"
#include "units/specials/ZombieNestData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr Vec3 MarkOffset{0, -0.1f, 0.05f};
constexpr float MarkSeconds = 5;

// Brambles, nests and mixes never move of their own accord, and keep their stun.
bool IsRooted(const World& world, Entity zombie)
{
    return world.Has<BrambleData>(zombie) || world.Has<ZombieNestData>(zombie) || world.Has<MixData>(zombie);
}

void LetGo(World& world, CommandBuffer& commands, Entity zombie)
{
    if (!IsRooted(world, zombie))
        commands.Remove<Dizziness>(zombie);
    commands.Remove<StartReadyDeliveryState, FinishReadyDeliveryState>(zombie);
}

void Freeze(World& world)
{
    // `FinishReadyDeliveryState` is added below, so each pick is frozen and marked once. The stun
    // has no end of its own and lasts until it is taken off.
    world.Query<>().All<StartReadyDeliveryState, PositionData>().None<FinishReadyDeliveryState>().ForEach(
        [&](Entity zombie) {
            ShowParticle(world, {.Id = Particle::FriendMark,
                                 .Position = MarkOffset,
                                 .Parent = zombie,
                                 .UseCustomLifeTime = true,
                                 .LifeTime = MarkSeconds});
            if (!IsRooted(world, zombie))
                world.Commands().Add(zombie, Dizziness{.Time = EndlessBuffTime, .Creator = zombie});
            world.Commands().Add<FinishReadyDeliveryState>(zombie);
        });
}

void Deliver(World& world, float deltaTime)
{
    // A zombie that dies on the way drops out of the query and is not moved.
    world.Query<StartDeliveryData, SpriteColor, PositionData>().All<FinishReadyDeliveryState>().None<Dead>().ForEach(
        [&](Entity zombie, StartDeliveryData& delivery, SpriteColor& color, PositionData& position) {
            delivery.CurrentTime += deltaTime;
            // Falls from 1 to 0: after 0.5 of 2 seconds it is 0.75. The maximum keeps the last
            // step from going below 0. All four channels get it, so the colour sinks with the
            // opacity.
            const float shade = std::max(0.0f, 1 - delivery.CurrentTime / delivery.DeliveryTime);
            color.Value = Vec4(shade);
            if (delivery.CurrentTime < delivery.DeliveryTime)
                return;
            LetGo(world, world.Commands(), zombie);
            world.Commands().Remove<StartDeliveryData>(zombie);
            position.Value = delivery.EndPoint;
            // The shade written above is 0 by now, so without this the zombie would arrive
            // invisible.
            color.Value = Vec4(1);
            DOTSExtension::NextAction<AttackAction, IdleAction>(world.Commands(), zombie);
        });
}

void ResetActions(World& world)
{
    world.Query<>().All<DeliveryActionChange>().None<Dead>().ForEach([&](Entity zombie) {
        DOTSExtension::NextAction<AttackAction, IdleAction>(world.Commands(), zombie);
        world.Commands().Remove<DeliveryActionChange>(zombie);
    });
}

} // namespace

DeliverySystem::DeliverySystem()
{
    // An unlocked zombie has lost `StartReadyDeliveryState` and keeps only `DeliveryActionChange`,
    // which therefore needs a condition of its own. One on its way still has the first.
    UpdateWhen<StartReadyDeliveryState>();
    UpdateWhen<DeliveryActionChange>();
}

void DeliverySystem::LockElite(World& world, Vec2 center, const DeliveryPara& para, std::vector<Entity>& picked)
{
    std::vector<Entity> zombies = UnitsInRange(
        world, center, para.Radius, [](Entity, int teamId) { return teamId == Constant::PlayerZombieTeamId; });
    // Only ever shortens the list: with a number of 3, 7 found become 3 and 2 stay 2, while a
    // negative number counts as 0. Those kept are the first the query met, not the nearest.
    zombies.resize(std::min(zombies.size(), static_cast<size_t>(std::max(0, para.DeliveryNumber))));
    for (const Entity zombie : zombies) {
        picked.push_back(zombie);
        world.Add<StartReadyDeliveryState>(zombie);
    }
}

void DeliverySystem::DeliveryElite(World& world, const std::vector<Entity>& picked, float needTime, Vec3 endPoint)
{
    for (const Entity zombie : picked) {
        if (world.Exists(zombie))
            world.Add(zombie, StartDeliveryData{.DeliveryTime = needTime, .EndPoint = endPoint});
    }
}

// Meant for zombies that have not been sent off, as it leaves `StartDeliveryData` alone. Rooted
// ones got no stun from `Freeze`, so any they have comes from elsewhere and stays.
void DeliverySystem::UnLockDeliveryElite(World& world, const std::vector<Entity>& picked)
{
    for (const Entity zombie : picked) {
        if (!world.Exists(zombie))
            continue;
        if (!IsRooted(world, zombie))
            world.Remove<Dizziness>(zombie);
        world.Remove<StartReadyDeliveryState>(zombie);
        world.Remove<FinishReadyDeliveryState>(zombie);
        world.Add<DeliveryActionChange>(zombie);
    }
}

void DeliverySystem::Act(World& world, float deltaTime)
{
    Freeze(world);
    Deliver(world, deltaTime);
    ResetActions(world);
}

} // namespace Gloamrun
