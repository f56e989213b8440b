/*
 * Drives the silent lady from frame to frame: it counts her attacks and, when a drawn number is
 * reached, picks a skill by weight and casts it by adding a tag. `Act` fixes the order.
 * `GradeStatue` comes before `Fight` and `RunSkills`, so that both know in the same frame whether
 * the statue has fallen, and `DrainStatue` comes last, so that its losses are graded in the next
 * frame. The methods share their state through the components of the lady, her statue and her
 * nodes.
 */
#include "units/bosses/SilentLadyUnitSystem.h"

#include "battle/ai/Actions.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/SilentLadyScene.h"

#include <array>

namespace Gloamrun {
namespace {

constexpr float DurabilityPerSecond = 1;
constexpr float LeastCoverHealPerFrame = 0.05f;
constexpr float MostCoverHealPerFrame = 0.1f;
// What she does when no skill is ready.
constexpr float CoolDownSkipped = 10;
constexpr float HeavyBlowTimes = 3;

constexpr std::array Skills{SilentLadySkill::AreaSilent, SilentLadySkill::AbilityCapture,
                            SilentLadySkill::BarrierProjection, SilentLadySkill::RulingGlow};

// `Data` refers into the lady's own component, so a slot is for use at once and not for keeping
// across frames.
struct SkillSlot {
    SilentLadySkillData& Data;
    ComponentType CastTag;
};

// A value without a case of its own, `None` included, ends up at `RulingGlow`, so callers must
// rule out `None` first.
SkillSlot SlotOf(SilentLady& lady, SilentLadySkill skill)
{
    switch (skill) {
    case SilentLadySkill::AreaSilent:
        return {lady.AreaSilent, ComponentType::Of<UseAreaSilentSkill>()};
    case SilentLadySkill::AbilityCapture:
        return {lady.AbilityCapture, ComponentType::Of<UseAbilityCaptureSkill>()};
    case SilentLadySkill::BarrierProjection:
        return {lady.BarrierProjection, ComponentType::Of<UseBarrierProjectionSkill>()};
    default:
        return {lady.RulingGlow, ComponentType::Of<UseRulingGlowSkill>()};
    }
}

void DrawAttacksUntilSkill(SilentLady& lady, JobRandom& random)
{
    // The upper bound of the draw is exclusive, hence the 1: a range of 3 to 5 gives 3, 4 or 5.
    lady.EnterAtkCount = random.NextInt(lady.NormalAtkCount.x, lady.NormalAtkCount.y + 1);
}

// None when the weights sum to 0.
SilentLadySkill PickByWeight(SilentLady& lady, JobRandom& random)
{
    int total = 0;
    for (const SilentLadySkill skill : Skills)
        total += SlotOf(lady, skill).Data.Weight;
    int roll = random.NextInt(total);
    // Each skill owns a stretch of the roll as long as its weight. With weights 1, 2, 3 and 4, a
    // roll of 4 goes to 3, 1 and then -2, which picks the third skill.
    for (const SilentLadySkill skill : Skills) {
        roll -= SlotOf(lady, skill).Data.Weight;
        if (roll < 0)
            return skill;
    }
    return SilentLadySkill::None;
}

void Cast(World& world, Entity entity, SkillSlot skill)
{
    skill.Data.SetSkillUseState(false);
    // Keeps `CoolSkillsDown` away from the skill until `RunSkill` has ended it. The durability
    // below is granted at the cast, whatever becomes of the skill afterwards.
    skill.Data.IsUsingState = true;
    world.Get<LadyProtectedStatue>(entity).StatueDurable += skill.Data.RestoreDurable;
    world.Commands().Add(entity, skill.CastTag);
}

void MakeUpForSkill(World& world, Entity entity, SilentLady& lady, const AttackAction& attack)
{
    // `CoolSkillsDown` feeds the same function with seconds, so each skill gains ten seconds of
    // waiting at one stroke.
    for (const SilentLadySkill skill : Skills)
        SlotOf(lady, skill).Data.AddWaitTime(CoolDownSkipped);
    // If the drawn number of attacks is 0, this is reached in frames without an attack too, and
    // then there is no heavy blow.
    if (attack.IsAttack) {
        BossMoves::Hit(world, attack.Target, entity, world.Get<PositionData>(entity).Value,
                       HeavyBlowTimes * world.Get<AttackData>(entity).Atk());
    }
}

void TriggerSkill(World& world, Entity entity, SilentLady& lady, const AttackAction& attack, JobRandom& random)
{
    // The count starts over before a skill is picked, so a turn that yields no skill also has to
    // wait for the next number of attacks.
    lady.CurrentAtkCount = 0;
    DrawAttacksUntilSkill(lady, random);
    SilentLadySkill skill = PickByWeight(lady, random);
    if (skill == SilentLadySkill::None)
        return;
    // The weights take no account of readiness, so the pick may still be cooling. The replacement
    // can be `None`, which is why that is tested a second time.
    if (!SlotOf(lady, skill).Data.IsCanUse)
        skill = lady.GetCanUseSkill();

    if (skill == SilentLadySkill::None)
        MakeUpForSkill(world, entity, lady, attack);
    else
        Cast(world, entity, SlotOf(lady, skill));
}

void CoolSkillsDown(World& world)
{
    world.Query<SilentLady>().All<SilentLadyInitState>().None<Dead, SilentLadyRestoreCoverState>().ForEach(
        [](SilentLady& lady) {
            for (const SilentLadySkill skill : Skills) {
                SilentLadySkillData& data = SlotOf(lady, skill).Data;
                // A skill in use does not cool until it is over. While she has
                // `SilentLadyRestoreCoverState`, this pass leaves her out, and waiting time comes
                // from `MakeUpForSkill` instead.
                if (!data.IsCanUse && !data.IsUsingState)
                    data.AddWaitTime(TimeSystem::DeltaTime());
            }
        });
}

} // namespace

SilentLadyUnitSystem::SilentLadyUnitSystem(World& world) : m_HudEvents(world)
{
    // The other components keep the system running when no lady is left, so that barriers in
    // flight still arrive and protected nodes are still unlocked.
    UpdateWhen<>()
        .Any<SilentLady, AreaSilentCheckDamage, EnergyStagnationCheckDamage, BarrierProjectionData,
             BarrierMakeNodeInvincible, AGradeBurst, SetTeamId>();
}

void SilentLadyUnitSystem::Act(World& world, float deltaTime)
{
    Prepare(world);
    GradeStatue(world);
    Fight(world, deltaTime);
    RunSkills(world);
    RunEnergyStagnation(world, deltaTime);
    BurstNodes(world);
    CoolSkillsDown(world);
    ChangeTeams(world);
    DrainStatue(world);
}

void SilentLadyUnitSystem::Prepare(World& world)
{
    world.Query<SilentLady, const Buffer<LadyExistenceNode>>().None<Dead, SilentLadyInitState>().ForEach(
        [&](Entity entity, SilentLady& lady, const Buffer<LadyExistenceNode>& nodes) {
            DrawAttacksUntilSkill(lady, OwnRandom());
            // The tag and the empty loss buffer are queued together, so `Fight` and `DrainStatue`
            // take her up in a later frame. A lady without a node buffer is not matched here and
            // never gets them.
            world.Commands().Add<SilentLadyInitState, Buffer<ReduceSilentStatueDurable>>(entity);
            for (const LadyExistenceNode& node : nodes) {
                if (node.IsUnLock)
                    UnlockNode(world, node.NodeEntity);
                world.Commands().Add(node.NodeEntity, LadyExistenceNodeTag{entity, node.ReduceDurable});
            }
        });
}

void SilentLadyUnitSystem::Fight(World& world, float deltaTime)
{
    world.Query<SilentLady, LadyProtectedStatue, const LadyDefenseCover, const AttackAction>()
        .All<SilentLadyInitState, PositionData, AttackData>()
        .None<Dead>()
        .ForEach([&](Entity entity, SilentLady& lady, LadyProtectedStatue& statue, const LadyDefenseCover& cover,
                     const AttackAction& attack) {
            if (lady.IsDefenseCoverStage) {
                // This heal comes once per frame and is not scaled by `deltaTime`, unlike the
                // statue's gain below.
                HealCover(world, cover, LeastCoverHealPerFrame, MostCoverHealPerFrame);
                lady.DefenseCoverCurrentTime += deltaTime;
            } else {
                statue.StatueDurable += DurabilityPerSecond * deltaTime;
            }
            // `IsAttack` counts as 0 or 1. The count goes on after the statue has fallen, when
            // `RunSkill` turns the skills into heals for the cover.
            lady.CurrentAtkCount += attack.IsAttack;
            if (lady.CurrentAtkCount >= lady.EnterAtkCount)
                TriggerSkill(world, entity, lady, attack, OwnRandom());
        });
}

void SilentLadyUnitSystem::HealCover(World& world, const LadyDefenseCover& cover, float leastShare, float mostShare)
{
    if (const auto* health = world.Find<HPData>(cover.CoverEntity)) {
        const float share = OwnRandom().NextFloat(leastShare, mostShare);
        // The heal is appended as an event, so those of `Fight` and `RunSkill` can stand side by
        // side in one frame. For a cover of 1000 health they come to 50 to 100 and 150 to 250.
        world.Commands().Append(cover.CoverEntity, RestoreHpEvent{share * health->Hp.OriginalValue});
    }
}

} // namespace Gloamrun
