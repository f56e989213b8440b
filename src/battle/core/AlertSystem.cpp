#include "battle/core/AlertSystem.h"

#include "battle/ai/Actions.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/UnitComponents.h"
#include "engine/entities/World.h"
#include "framework/utility/Extension.h"
#include "render/overlays/BubbleSystem.h"

namespace Gloamrun {
namespace {

constexpr float PoliceAlertValue = 2;
constexpr float CallSeconds = 3;

std::vector<Vec3> PoliceCarPoints()
{
    // TODO(wire): the positions of the current map's PoliceCarPoint.
    return {};
}

void SendPoliceCar(Vec3 /*position*/)
{
    // TODO(wire): load "Vehicle/PoliceCar" in CurrentLevel::Scope(), convert it, and deploy its passengers there.
}

} // namespace

AlertSystem::AlertSystem()
{
    UpdateWhen<AttackAction, HumanData>().None<Dead>();
}

void AlertSystem::Update(World& world)
{
    if (AlertStatus.Value < PoliceAlertValue || AlertStatus.IsExecuteLevel2Action)
        return;
    AlertStatus.IsExecuteLevel2Action = true;

    const std::vector<Entity> attackers = world.Query<const AttackAction>().All<HumanData>().None<Dead>().Entities();
    const Entity caller = attackers[OwnRandom().NextInt(static_cast<int>(attackers.size()))];
    const std::vector<Vec3> points = PoliceCarPoints();
    if (points.empty())
        return;
    SendPoliceCar(Extension::GetRandom(points));
    world.System<BubbleSystem>().GetCreateBubbleNativeQueue().Push({caller, Emoji::callingSecurity, CallSeconds});
}

} // namespace Gloamrun
