/*
 * Moves a missile along the direction from its start point to its attack point, shrinks it on the
 * way, and blows it up below the target height. Each update moves first and tests the height
 * after, so the blast comes in the same frame as the crossing. Explosion reads the object's
 * position, so it runs before the object is destroyed.
 */
#include "render/scripts/MissileController.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/TimeSystem.h"
#include "config/Constant.h"
#include "engine/entities/Transforms.h"
#include "engine/scene/Binding.h"
#include "framework/audio/AudioComponent.h"
#include "game/Game.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "units/skills/CharacterSkillSystem.h"

namespace Gloamrun {
namespace {

// It comes down from near the camera.
constexpr float StartScale = 5;

} // namespace

REGISTER_TYPES(MissileController);

void MissileController::OnCreated()
{
    Object().SetLocalScale(StartScale);
}

void MissileController::OnUpdate()
{
    // Without a downward path or a speed the missile would never arrive, so it explodes at once.
    // The test also keeps way.y in Fall from being zero.
    const bool canArrive = StartPoint.y > AttackPoint.y && Speed > 0;
    if (canArrive)
        Fall();
    if (!IsExplosion && (!canArrive || Object().Position().y < AttackPoint.y)) {
        Explosion();
        Object().Destroy();
        Game::Audio->PlaySound(SoundModuleType::Sound, AudioEnum::Sound_HugeExplosion);
    }
}

void MissileController::Fall()
{
    const Vec3 way = AttackPoint - StartPoint;
    Object().SetPosition(Object().Position() + glm::normalize(way) * TimeSystem::DeltaTime() * Speed);
    // The scale shrinks with the height: from a start at 10 to a target at 0, a height of 5 gives
    // 0.5 and so a scale of 3.
    Object().SetLocalScale(Lerp(1.0f, StartScale, (AttackPoint.y - Object().Position().y) / way.y));
}

void MissileController::Explosion()
{
    IsExplosion = true;
    OnExplosion();

    World& world = BattleWorld();
    const Vec3 position = Object().Position();
    const DamageEvent hit{.AttackerPos = position, .Damage = static_cast<float>(Constant::MaxDamage)};
    // Nobody dies in this call: each unit in range gets a DamageEvent in its buffer.
    for (const QuadrantData& victim : CharacterSkillSystem::GetEntityInRange(position, Radius))
        world.Append(victim.Entity, hit);
    SpriteSheetParticleSystem::CreateParticle(
        world, {.Id = SpriteSheetParticleValue::Boming3, .Position = position, .Scale = {2, 2, 1}});
}

} // namespace Gloamrun
