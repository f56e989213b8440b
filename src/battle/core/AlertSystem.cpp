/*
 * Sends one police car when the alert value is high enough and a living human is attacking. Update
 * picks a random attacker as the caller and a random car point of the current map, starts loading
 * the car, and pushes a bubble for the caller. The flag in AlertStatus keeps this from happening
 * again until ResetAlert replaces the whole status.
 */
#include "battle/core/AlertSystem.h"

#include "battle/ai/Actions.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/CurrentLevel.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/UnitComponents.h"
#include "battle/movement/VehicleComponents.h"
#include "engine/assets/Assets.h"
#include "engine/entities/World.h"
#include "engine/scene/Template.h"
#include "framework/utility/Extension.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "levels/conversion/Conversion.h"
#include "levels/conversion/Map.h"
#include "render/overlays/BubbleSystem.h"

namespace Gloamrun {
namespace {

constexpr float PoliceAlertValue = 2;
constexpr float CallSeconds = 3;

// Gives an empty list when there is no centre control or no current map, or when no point is set.
std::vector<Vec3> PoliceCarPoints()
{
    std::vector<Vec3> points;
    if (const Map* map = Game::CenterControl ? Game::CenterControl->CurrentMap.Get() : nullptr) {
        for (const Handle<SceneObject>& point : map->PoliceCarPoint) {
            if (point)
                points.push_back(point->Position());
        }
    }
    return points;
}

void SendPoliceCar(Vec3 position)
{
    // The position is captured by value, because an asynchronous load may finish after
    // SendPoliceCar has returned.
    const auto arrive = [position](const Asset<Template>& source) {
        if (!source)
            return;
        SceneObject& car = source->InstantiateInactive();
        car.SetPosition(position);
        car.SetActive(true);
        car.Destroy();
        for (Passenger& officer : BattleWorld().Get<Buffer<Passenger>>(EntityConverter::PrimaryEntity(&car)))
            officer.Deploy = true;
    };
    Assets::LoadAsync<Template>("Vehicle/PoliceCar", {CurrentLevel::Scope(), arrive});
}

} // namespace

AlertSystem::AlertSystem()
{
    // Must match the query in Update, which draws a caller from the result without checking that
    // there is one.
    UpdateWhen<AttackAction, HumanData>().None<Dead>();
}

void AlertSystem::Update(World& world)
{
    if (AlertStatus.Value < PoliceAlertValue || AlertStatus.IsExecuteLevel2Action)
        return;
    // Set before the points are looked up, so a map without points uses up its call too, with
    // neither car nor bubble.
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
