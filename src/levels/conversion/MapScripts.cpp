/*
 * Small independent scripts for map objects. Four act from their component's create, start, enable
 * or update hooks: one keeps a decoy unit in place, one drops its object by chance, one switches
 * off a collider and one sways. The fifth only answers calls that turn a position into a grid cell
 * or back.
 */
#include "levels/conversion/MapScripts.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/MapSystem.h"
#include "battle/core/UnitComponents.h"
#include "battle/core/UnitFactory.h"
#include "engine/entities/Transforms.h"
#include "engine/input/Collider.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binding.h"
#include "framework/core/Log.h"
#include "framework/utility/Random.h"
#include "levels/conversion/Deploy.h"

namespace Gloamrun {

REGISTER_TYPES(FakeTarget, RandomActive, DisableColliderOnLoad, Cloud, DebugIndicator);

namespace {

constexpr float DecoyHp = 2'147'483'648.0f;
constexpr float DriftDistance = 0.3f;
constexpr float DriftSeconds = 3;

} // namespace

void FakeTarget::SpawnUnit()
{
    Entity =
        UnitFactory::SpawnUnitEntity(Constant::PlayerZombieTeamId, Constant::DefaultZombieUnitId, Object().Position());
}

void FakeTarget::OnUpdate()
{
    World& world = BattleWorld();
    if (!world.Exists(Entity))
        return;
    // Both are written again on every update, so the entity follows the object and damage taken
    // since the last update is undone.
    world.Add(Entity, PositionData{WithDepth(Object().Position())});
    world.Add(Entity, HPData{Value(DecoyHp)});
}

void RandomActive::OnCreated()
{
    if (Utility::Random::Probability(static_cast<double>(Probability)))
        return;
    Object().GetOrAdd<EntityConverter>().Mode = ConversionMode::Manual;
    Object().SetActive(false);
}

void DisableColliderOnLoad::OnStarted()
{
    if (auto* collider = Object().Get<PolygonCollider>())
        collider->SetEnabled(false);
}

void Cloud::OnStarted()
{
    // The target is fixed here from the starting place: an object at local x 2 sways between 2 and
    // 2.3, three seconds each way.
    m_Drift = Tweens::MoveLocalX(this, Object().LocalPosition().x + DriftDistance, DriftSeconds)
                  .Eased(Ease::Linear)
                  .Looped(Tween::Endless, LoopMode::BackAndForth);
}

void DebugIndicator::PrintPos() const
{
    const Int2 cell = MapSystem::PathFindingGrid.GetXY(Object().Position());
    Log::Info("({}, {})", cell.x, cell.y);
}

void DebugIndicator::SetPos(Int2 cell) const
{
    Object().SetPosition(MapSystem::PathFindingGrid.GetWorldPosition(cell));
}

} // namespace Gloamrun
