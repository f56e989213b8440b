/*
 * Runs a boss who vanishes, raises whirlwinds and splits, in a fixed order of passes each frame.
 * Behave takes the chosen move from Wait to Finish, while other work is handed on through
 * components: ConsiderSplitting leaves a CloneSelf that Split answers, and the end of a Stealth
 * leads by way of NoticeEndOfStealth to Reappear. PlantRoses supplies the places where Reappear
 * can put him. Prepare adds the buffers and marks that later passes search for, so without it they
 * would pass him over.
 */
#include "units/bosses/PhantomMysteryUnitSystem.h"

#include "battle/ai/Actions.h"
#include "battle/combat/BuffStates.h"
#include "battle/combat/WeaponComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/MapSystem.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/sprites/SpriteComponents.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/PhantomMystery.h"
#include "units/terrain/BlackHole.h"

namespace Gloamrun {
namespace {

using namespace BossMoves;
using Behavior = PhantomMysteryBehavior;
using Roses = Buffer<PhantomMysteryRose>;
using Copies = Buffer<PhantomMysteryClone>;

// Has to match the enum. NormalAttack is counted, so a draw may start no move.
constexpr int BehaviorCount = 3;
// Smaller z is nearer to the viewer: this offset puts a particle over the boss, while
// BehindFigures puts the roses at the back.
constexpr Vec3 JustInFront{0, 0, -0.01f};

constexpr size_t RoseCount = 7;
constexpr Vec3 BehindFigures{0, 0, 1};
constexpr float FadeSeconds = 0.5f;
constexpr float UnseenSeconds = 0.5f;

constexpr float WhirlwindRadius = 3;
constexpr float WhirlwindForce = 2;
constexpr int WhirlwindAtk = 50;
constexpr float WhirlwindAttackInterval = 1;
constexpr float WhirlwindSeconds = 5;
constexpr Vec3 WhirlwindSpriteOffset{0, -0.4f, 1};

// With an original health of 1000 the marks lie at 950, 900, 850 and so on.
constexpr float HealthShareBetweenSplits = 0.05f;
constexpr float WoundedHealthShare = 0.6f;
constexpr float SplitChance = 0.35f;
constexpr float WoundedSplitChance = 0.5f;
constexpr int CopiesPerSplit = 2;
// Tested before a split: four copies become two, and the new pair makes four again.
constexpr size_t MostCopies = 4;
constexpr float CopyStrength = 0.6f;

// Up and to the right of the position, but in its cell, so never in a wall.
Vec3 RandomSpotNear(Vec3 position, JobRandom& random)
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    return grid.MakePosInCell(grid.GetXY(position),
                              position + Vec3{random.NextFloat(), random.NextFloat(), random.NextFloat()});
}

// Runs once for a boss, as PhantomMysteryState shuts him out afterwards. A second run would put
// NextCloneWhenHp back to its first mark.
void Prepare(World& world)
{
    world.Query<PhantomMystery, const LinkWeaponData, const HPData>().None<PhantomMysteryState>().ForEach(
        [&](Entity entity, PhantomMystery& phantom, const LinkWeaponData& weapons, const HPData& health) {
            // NoticeEndOfStealth looks for CustomStealthEndLogic, so without it he would not be
            // brought back here.
            world.Commands().Add<PhantomMysteryState, CustomStealthEndLogic, Roses, Copies>(entity);
            world.Commands().Add(entity, Buffer<LinkedEntity>{{entity}, {weapons.WeaponEntity}});
            phantom.NextCloneWhenHp = (1 - HealthShareBetweenSplits) * health.Hp.OriginalValue;
        });
}

// Starts the stealth in the first frame, then only waits until StatusTime reaches
// SecondsBetweenMoves. Becoming visible again does not depend on this move; NoticeEndOfStealth and
// Reappear see to it.
void StepVanishing(World& world, Entity entity, PhantomMystery& phantom, Vec3 position)
{
    if (phantom.LogicStatus == LogicStatus::Wait) {
        phantom.LogicStatus = LogicStatus::Running;
        ShowParticle(world, {.Id = Particle::MagicNobleBooming, .Position = position + JustInFront});
        world.Commands().Add(entity, Stealth{.Creator = entity, .Time = FadeSeconds});
    } else if (phantom.StatusTime >= SecondsBetweenMoves) {
        phantom.LogicStatus = LogicStatus::Finish;
    }
}

// Lets the Wait frame pass, raises the whirlwind in the next and finishes at once. The whirlwind
// goes on without the move.
void StepWhirlwind(World& world, Entity entity, PhantomMystery& phantom, Vec3 position)
{
    if (phantom.LogicStatus == LogicStatus::Wait) {
        phantom.LogicStatus = LogicStatus::Running;
        return;
    }
    phantom.LogicStatus = LogicStatus::Finish;
    // The petals get the same lifetime as the whirlwind's SetDestroy, so that both end together.
    const CreateParticleEvent petals{.Id = Particle::MagicNobleFlowerWind,
                                     .Position = WhirlwindSpriteOffset,
                                     .UseCustomLifeTime = true,
                                     .LifeTime = WhirlwindSeconds};
    // The buffer starts empty and holds the dragged victims for HurtInWhirlwinds, whose query
    // would miss a whirlwind without it. The damage is fixed and does not come from the boss's own
    // attack.
    SpawnEffect(world, position, petals, WhirlwindOfRoses{}, BlackHole{entity, WhirlwindRadius, WhirlwindForce},
                Buffer<BlackHoleDragResultEntity>{}, AttackData(WhirlwindAtk, WhirlwindAttackInterval, 0, 0),
                SetDestroy{WhirlwindSeconds});
}

// A finished move is turned back to normal attacks here, so the steps need to deal only with Wait
// and Running. StepWhirlwind would otherwise raise a new whirlwind on Finish.
void Behave(World& world, Entity entity, PhantomMystery& phantom, Vec3 position, JobRandom& random)
{
    if (phantom.Behavior == Behavior::NormalAttack) {
        if (phantom.StatusTime > SecondsBetweenMoves)
            ChooseBehavior(phantom, static_cast<Behavior>(random.NextInt(BehaviorCount)));
    } else if (phantom.LogicStatus == LogicStatus::Finish) {
        phantom.Behavior = Behavior::NormalAttack;
    } else if (phantom.Behavior == Behavior::SelfExplode) {
        StepVanishing(world, entity, phantom, position);
    } else if (phantom.Behavior == Behavior::WhirlwindOfRoses) {
        StepWhirlwind(world, entity, phantom, position);
    }
}

// One chance a frame, so a heavy blow takes several frames to pay off.
void ConsiderSplitting(World& world, Entity entity, PhantomMystery& phantom, const HPData& health, JobRandom& random)
{
    // With 1000 health at first and a blow down to 780, the mark falls from 950 to 900, 850, 800
    // and 750 over four frames. That gives four chances, and then 780 is no longer below the mark.
    if (health.Hp.CurrentValue >= phantom.NextCloneWhenHp)
        return;
    // Lowered whether or not the roll succeeds, and not raised by healing, so a mark gives one
    // chance only.
    phantom.NextCloneWhenHp -= HealthShareBetweenSplits * health.Hp.OriginalValue;
    if (random.NextFloat() < (HealthShare(health) < WoundedHealthShare ? WoundedSplitChance : SplitChance))
        world.Commands().Add(entity, CloneSelf{CopiesPerSplit});
}

// Needs at least CopiesPerSplit entries, which Split ensures by calling it only at MostCopies or
// more. The oldest stand at the front.
void DismissOldestPair(World& world, Copies& copies)
{
    for (int index = 0; index < CopiesPerSplit; ++index) {
        // Nothing else would clear away the weapon of a unit that goes without dying.
        if (const auto* weapons = world.Find<LinkWeaponData>(copies[index].Value))
            world.Commands().Destroy(weapons->WeaponEntity);
        world.Commands().Destroy(copies[index].Value);
    }
    // Erased only after the loop, since erasing inside it would shift the entries under the index.
    copies.erase(copies.begin(), copies.begin() + CopiesPerSplit);
}

// Changes its own copy of the attack, so the boss keeps his strength. The casts drop the fraction:
// a BasicAtk of 12 gives 7.2 and so 7.
AttackData AttackOfCopy(AttackData attack)
{
    attack.BasicAtk = static_cast<int>(attack.BasicAtk * CopyStrength);
    attack.WeaponAtk = static_cast<int>(attack.WeaponAtk * CopyStrength);
    // Otherwise the copy would start out with the boss's last target.
    attack.LastTarget = {};
    return attack;
}

void HurtInWhirlwinds(World& world)
{
    world.Query<WhirlwindOfRoses, const AttackData, const Buffer<BlackHoleDragResultEntity>, const PositionData>()
        .ForEach([&](Entity entity, WhirlwindOfRoses& whirlwind, const AttackData& attack,
                     const Buffer<BlackHoleDragResultEntity>& dragged, const PositionData& position) {
            whirlwind.NextAttackTime -= TimeSystem::DeltaTime();
            // A new whirlwind starts at 0, so the first frame in which time passes takes it below
            // and hits at once. In a pause 0 stays 0 and nobody is hit.
            if (whirlwind.NextAttackTime >= 0)
                return;
            // Set afresh, so any overshoot is lost and the hits come slightly more than a second
            // apart. In 5 seconds that makes at most five, near 0, 1, 2, 3 and 4.
            whirlwind.NextAttackTime = attack.AttackInterval();
            for (const BlackHoleDragResultEntity& victim : dragged)
                Hit(world, victim.Value, entity, position.Value, static_cast<float>(attack.Atk()));
        });
}

// Catches the moment when Stealth is gone but StealthState is still there. Removing the state
// keeps this to once per vanishing, and PhantomMysteryStealthEnd starts the count in Reappear.
void NoticeEndOfStealth(World& world)
{
    world.Query<const PositionData>()
        .All<PhantomMystery, StealthState, CustomStealthEndLogic>()
        .None<Stealth>()
        .ForEach([&](Entity entity, const PositionData& position) {
            world.Commands().Remove<StealthState>(entity);
            world.Commands().Add<PhantomMysteryStealthEnd>(entity);
            // Shown where he stands now; he is moved to a rose only when Reappear has counted to
            // the end.
            ShowParticle(world, {.Id = Particle::MagicNobleAppear, .Position = position.Value + JustInFront});
        });
}

} // namespace

PhantomMysteryUnitSystem::PhantomMysteryUnitSystem(World& world) : OnCloneSelfEvents(world)
{
    // A whirlwind can outlast the boss and still has to hurt its victims.
    UpdateWhen<>().Any<PhantomMystery, WhirlwindOfRoses>();
}

void PhantomMysteryUnitSystem::Act(World& world, float deltaTime)
{
    Prepare(world);
    // The dead neither begin a move nor ask for copies.
    world.Query<PhantomMystery, const HPData, const PositionData>().None<Dead>().ForEach(
        [&](Entity entity, PhantomMystery& phantom, const HPData& health, const PositionData& position) {
            phantom.StatusTime += deltaTime;
            Behave(world, entity, phantom, position.Value, OwnRandom());
            ConsiderSplitting(world, entity, phantom, health, OwnRandom());
        });
    PlantRoses(world);
    Split(world);
    HurtInWhirlwinds(world);
    NoticeEndOfStealth(world);
    Reappear(world);
}

// Plants at most one rose in a frame of attack, near the target, until there are RoseCount of
// them.
void PhantomMysteryUnitSystem::PlantRoses(World& world)
{
    world.Query<Roses, const AttackAction>().All<PhantomMystery>().ForEach(
        [&](Roses& roses, const AttackAction& attack) {
            const auto* target = world.Find<WorldTransform>(attack.Target);
            // A target without a transform gives no place to plant, so it is skipped.
            if (!attack.IsAttack || !target || roses.size() >= RoseCount)
                return;
            const Vec3 spot = RandomSpotNear(target->Position(), OwnRandom()) + BehindFigures;
            roses.push_back({SpriteSheetParticleSystem::CreateParticle(
                world.Commands(), {.Id = Particle::MagicNobleFlowerSign, .Position = spot})});
        });
}

// Copies are given his health data as it stands, but only 0.6 of his attack and defence. Room is
// made before the new ones are asked for, so the pair dismissed is always an older one.
void PhantomMysteryUnitSystem::Split(World& world)
{
    world.Query<Copies, const CloneSelf, const TeamId, const HPData, const AttackData, const DefenseData>()
        .All<WorldTransform>()
        .ForEach([&](Entity entity, Copies& copies, const CloneSelf& request, const TeamId& team, const HPData& health,
                     const AttackData& attack, const DefenseData& defense) {
            if (copies.size() >= MostCopies)
                DismissOldestPair(world, copies);
            // Left in place, the request would split him again every frame.
            world.Commands().Remove<CloneSelf>(entity);
            const Vec3 position = world.Get<WorldTransform>(entity).Position();
            for (int count = 0; count < request.CloneCount; ++count) {
                OnCloneSelfEvents.Push({.Creator = entity,
                                        .SpawnId = CopyUnitId,
                                        .TeamId = team.Value,
                                        .Pos = RandomSpotNear(position, OwnRandom()),
                                        .HpData = health,
                                        .AttackData = AttackOfCopy(attack),
                                        .DefenseData = {CopyStrength * defense.Value}});
            }
        });
}

// Waits half a second more after the stealth, then restores his full opacity and moves him in the
// same frame, so he is not shown at the old place first.
void PhantomMysteryUnitSystem::Reappear(World& world)
{
    world.Query<PhantomMysteryStealthEnd, SpriteColor, PositionData, const Roses>().All<PhantomMystery>().ForEach(
        [&](Entity entity, PhantomMysteryStealthEnd& unseen, SpriteColor& color, PositionData& position,
            const Roses& roses) {
            unseen.Time += TimeSystem::DeltaTime();
            if (unseen.Time <= UnseenSeconds)
                return;
            color.Value.w = 1;
            world.Commands().Remove<PhantomMysteryStealthEnd>(entity);
            // With no rose, or one whose transform is not found, he comes back where he stood.
            if (roses.empty())
                return;
            if (const auto* rose = world.Find<WorldTransform>(roses[OwnRandom().NextInt(std::ssize(roses))].Value))
                position.Value = rose->Position();
        });
}

} // namespace Gloamrun
