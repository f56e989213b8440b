/*
 * Runs an endless hunt: it picks a random living zombie of the player's team, glides the sight
 * after it, and shoots once the sight is on it and the gun is loaded. Hunt hands one target after
 * another to Track, which does the moving, shooting and waiting. The cooldown is shared by all
 * targets, so a new one does not reload the gun. Sight and cooldown both go by battle time.
 */
#include "render/scripts/RandomShoot.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "engine/entities/Transforms.h"
#include "engine/host/Seeds.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Binding.h"
#include "render/audio/AudioTags.h"

namespace Gloamrun {
namespace {

constexpr float SightSpeed = 5;
constexpr float OnTargetDistance = 0.1f;

std::optional<Vec2> PositionIfAlive(Entity unit)
{
    const World& world = BattleWorld();
    const auto* position = world.Find<PositionData>(unit);
    return position && !world.Has<Dead>(unit) ? std::optional<Vec2>(position->Value) : std::nullopt;
}

} // namespace

REGISTER_TYPES(RandomShoot);

void RandomShoot::OnStarted()
{
    m_Random = JobRandom(Seeds::Next());
    StartRoutine(this, Hunt());
}

Entity RandomShoot::GetRandomTarget()
{
    std::vector<Entity> zombies;
    // The damage buffer is required because Shoot appends to it.
    BattleWorld().Query<const TeamId>().All<UnitData, HPData, Buffer<DamageEvent>>().None<Dead>().ForEach(
        [&zombies](Entity unit, const TeamId& team) {
            if (team.IsSame(Constant::PlayerZombieTeamId))
                zombies.push_back(unit);
        });
    return zombies.empty() ? Entity{} : zombies[m_Random.NextInt(static_cast<int>(zombies.size()))];
}

Routine RandomShoot::Hunt()
{
    // Track waits for a frame even when the target is null. Without that, this loop would never
    // give control back.
    while (true)
        co_await Track(GetRandomTarget());
}

// Takes a frame at least. A target that is reached too soon after a shot is left for another.
Routine RandomShoot::Track(Entity target)
{
    while (const std::optional<Vec2> position = PositionIfAlive(target)) {
        const bool isOnTarget = MoveSightTowards(*position);
        // Read before Shoot, which refills the cooldown. In the frame of the shot this is true, so
        // Track stays; if the target still lives in the next frame and the gun is not yet loaded,
        // Track moves on.
        const bool isLoaded = m_CoolDown <= 0;
        if (isOnTarget && isLoaded)
            Shoot(target);
        co_await NextFrame();
        m_CoolDown -= TimeSystem::DeltaTime();
        if (isOnTarget && !isLoaded)
            co_return;
    }
    co_await NextFrame();
}

bool RandomShoot::MoveSightTowards(Vec2 point)
{
    const Vec2 from = Slight->Position();
    const float distance = glm::distance(from, point);
    // Capped at the distance, so the sight never overshoots. In a frame of 0.02 seconds it moves
    // 0.1: from 0.15 away it ends 0.05 away, which is under 0.1 and counts as on the target.
    const float step = std::min(SightSpeed * TimeSystem::DeltaTime(), distance);
    Slight->SetPosition(from + NormalizeOrZero(point - from) * step);
    return distance - step < OnTargetDistance;
}

void RandomShoot::Shoot(Entity target)
{
    BattleWorld().Append(target, DamageEvent{.Damage = static_cast<float>(Constant::MaxDamage)});
    BattleWorld().Create<AudioData, HumanGunShot>();
    SlightAnimator->SetTrigger("Shoot");
    m_CoolDown = Interval;
}

} // namespace Gloamrun
