/*
 * Turns requests for a shield into shields on zombies and keeps their pictures in step.
 * GetDefenseShield leaves an AddDefenseShield on each chosen zombie; a run of Act then either
 * makes a shield from it or tops up the one that is there, and removes the request. ShowShields
 * reads only the shield's state, so it needs no word from the other two steps. Dead units are left
 * out of all three.
 */
#include "units/skills/TemporaryArmorSystem.h"

#include "config/skills/CharacterSkillPara.h"
#include "units/frame/Targeting.h"
#include "units/skills/DefenseShield.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr int ZombiesPerStep = 3;
constexpr Vec3 ShieldOffset{0, 0.4f, -1};

void CreateShields(World& world)
{
    // Units that already have a shield are left to TopUpShields, since adding a fresh one here
    // would lose what remains of the old.
    world.Query<const AddDefenseShield, const HPData>().None<Dead, DefenseShield>().ForEach(
        [&](Entity unit, const AddDefenseShield& request, const HPData& health) {
            // The first grant is clamped too: 0.5 asked for under a cap of 0.3 gives 0.3.
            world.Commands().Add(unit, DefenseShield{.OriginalHpValue = health.Hp.OriginalValue,
                                                     .MaxHpProportion = request.MaxAddHpProportion,
                                                     .CurrentHpProportion = std::min(request.AddTotalHpProportion,
                                                                                     request.MaxAddHpProportion)});
            world.Commands().Add<Buffer<ShieldEffectData>>(unit);
            world.Commands().Remove<AddDefenseShield>(unit);
        });
}

// A shield is topped up against the cap that it got first.
void TopUpShields(World& world)
{
    world.Query<DefenseShield, const AddDefenseShield>().None<Dead>().ForEach(
        [&](Entity unit, DefenseShield& shield, const AddDefenseShield& request) {
            // A spent shield is revived by clearing this flag, which also lets ShowShields give it
            // a picture again.
            shield.IsProportionZero = false;
            // With 0.2 left, 0.3 more and a cap of 0.4, the shield ends at 0.4.
            shield.CurrentHpProportion =
                std::min(shield.CurrentHpProportion + request.AddTotalHpProportion, shield.MaxHpProportion);
            world.Commands().Remove<AddDefenseShield>(unit);
        });
}

void ShowShields(World& world)
{
    world.Query<Buffer<ShieldEffectData>, const DefenseShield>().None<Dead>().ForEach(
        [&](Entity unit, Buffer<ShieldEffectData>& pictures, const DefenseShield& shield) {
            if (shield.IsProportionZero) {
                for (const ShieldEffectData& picture : pictures)
                    world.Commands().Destroy(picture.EffectEntity);
                // Emptying the buffer keeps the next run from destroying the same pictures twice,
                // and marks the unit as ready for a new one.
                pictures.clear();
            } else if (pictures.empty()) {
                // The picture's entity must be known before it can go into the buffer, so creating
                // and storing it are deferred together. The unit may be gone by then, hence the
                // check. If no particle comes back, the buffer stays empty and a later run tries
                // again.
                world.Commands().Defer([unit, request = CreateParticleEvent{.Id = Particle::Armor,
                                                                            .Position = ShieldOffset,
                                                                            .Parent = unit}](World& world) {
                    if (!world.Exists(unit))
                        return;
                    if (const Entity picture = SpriteSheetParticleSystem::CreateParticle(world, request))
                        world.Append(unit, ShieldEffectData{picture});
                });
            }
        });
}

} // namespace

TemporaryArmorSystem::TemporaryArmorSystem()
{
    UpdateWhen<AddDefenseShield>();
    UpdateWhen<DefenseShield>();
}

void TemporaryArmorSystem::GetDefenseShield(World& world, Vec2 center, const TemporaryArmorPara& para)
{
    std::vector<Entity> zombies;
    std::vector<Entity> humans;
    UnitsInRange(world, center, para.Radius, [&](Entity unit, int teamId) {
        if (teamId == Constant::PlayerZombieTeamId)
            zombies.push_back(unit);
        else if (teamId == Constant::HumanTeamId || teamId == Constant::Human2TeamId)
            humans.push_back(unit);
        // The lists are filled on the way, so nothing needs to be collected in the result.
        return false;
    });
    // The division is between whole numbers: 7 zombies make 2 full steps, which at 0.05 a step add
    // 0.1. Every zombie in range counts here, even those beyond the number that gets a shield.
    const float extra =
        std::min(static_cast<float>(zombies.size() / ZombiesPerStep) * para.EnemyNumberEffectAddHpProportion,
                 para.MaxEnemyEffectAddHpProportion);
    // A negative limit would turn into a huge size_t, so it is raised to 0 first, which shields
    // nobody.
    const size_t shielded = std::min(zombies.size(), static_cast<size_t>(std::max(0, para.MaxBenefitZombieNumber)));
    for (size_t index = 0; index < shielded; ++index)
        world.Add(zombies[index], AddDefenseShield{.AddTotalHpProportion = extra + para.BaseAddDefenseHpProportion,
                                                   .MaxAddHpProportion = para.MaxDefenseHpProportion});
    for (const Entity human : humans)
        world.Append(human, DamageEvent{.Damage = para.Damage});
}

void TemporaryArmorSystem::Act(World& world, float /*deltaTime*/)
{
    CreateShields(world);
    TopUpShields(world);
    ShowShields(world);
}

} // namespace Gloamrun
