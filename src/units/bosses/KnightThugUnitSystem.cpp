/*
 * Runs the knight as a small state machine, with his longer actions carried by components and
 * tags. KnightTurn chooses a behaviour and starts it; RunCharges moves a charge along and reports
 * its end through LogicStatus, and LayFireTrails burns the ground behind him. Thrown bombs live as
 * entities of their own until SpillLandedBombs turns them into oil and records the patch in their
 * thrower's buffer. That buffer feeds back into the choice of behaviour, since enough patches make
 * him light them.
 */
#include "units/bosses/KnightThugUnitSystem.h"

#include "battle/ai/Actions.h"
#include "battle/ai/Evaluators.h"
#include "battle/combat/WeaponComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/MoveComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/overlays/BubbleSystem.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/KnightThug.h"
#include "units/terrain/TerrainSystem.h"

namespace Gloamrun {
namespace {

using namespace BossMoves;
using Behavior = KnightThugBehavior;

// Must equal the number of names in KnightThugBehavior, because Choose casts a random number below
// it to the enum.
constexpr int BehaviorCount = 4;
constexpr float AngryHealthShare = 0.2f;
constexpr float AngryReloadSeconds = 1.5f;

// A knight who follows a scripted path charges along it for this long.
constexpr float ScriptedChargeSeconds = 10;
constexpr float ScowlSeconds = 3;
// The ratio is added to the normal speed: 1 + 1 makes two times.
constexpr FixValue DoubleSpeed{.Ratio = 1};
// Equal to the radius of a fire, so neighbouring fires overlap and the trail has no gaps.
constexpr float TrailSpacing = 0.5f;
constexpr float TrailFireRadius = 0.5f;
constexpr float TrailFireSeconds = 3;
constexpr Vec3 BehindFeet{0, 0, 0.5f};

constexpr int BombsPerThrow = 6;
constexpr Vec2 BombUpwardSpeeds{2, 5};
constexpr float ThrowSeconds = 5;
constexpr OilTerrain Oil{.SlowDownRatio = 0.5f, .OilVolume = 30};
constexpr float OilRadius = 1;
constexpr float OilSeconds = 45;
constexpr Vec3 UnderEverything{0, 0, 5};
// A throw leaves up to 6 patches, so it takes at least two throws, with up to 12, to get here.
constexpr size_t PatchesWorthLighting = 11;

// Happens once for each knight, as KnightThugState then keeps him out of the query. The oil buffer
// added here is required by the query in Update, so he takes no turn before this. His first
// behaviour is a charge.
void Prepare(World& world, Vec3 chargePoint)
{
    world.Query<KnightThug>().All<ObeyEvaluate>().None<KnightThugState>().ForEach(
        [&](Entity entity, KnightThug& knight) {
            world.Commands().Add<KnightThugState, Buffer<OilEntityBuffer>>(entity);
            knight.Behavior = Behavior::BrutalCharge;
            OrderToRun(world, entity, chargePoint);
        });
}

// Works in two steps. The first marks the change of stage once; the second applies it when the gun
// can be found. Until then KnightThugAngry stays on him and the second step is tried again in the
// next frame.
void TurnAngry(World& world)
{
    world.Query<KnightThug, const HPData>().ForEach([&](Entity entity, KnightThug& knight, const HPData& health) {
        if (knight.Stage == KnightThugStage::GeneralStage && HealthShare(health) <= AngryHealthShare) {
            knight.Stage = KnightThugStage::AngryStage;
            world.Commands().Add<KnightThugAngry>(entity);
        }
    });
    world.Query<KnightThug, const LinkWeaponData>().All<KnightThugAngry>().ForEach(
        [&](Entity entity, KnightThug& knight, const LinkWeaponData& weapons) {
            auto* gun = world.Find<GunData>(weapons.WeaponEntity);
            if (!gun)
                return;
            gun->ReloadTime = AngryReloadSeconds;
            knight.Behavior = Behavior::BrutalCharge;
            // Makes the charge begin from its start, whatever the interrupted behaviour had
            // reached.
            knight.LogicStatus = LogicStatus::Wait;
            world.Commands().Remove<KnightThugAngry>(entity);
        });
}

// Enable keeps this from being repeated in later frames. The ramming is given no end of its own,
// so it lasts until RunCharges calls StopRamming.
void StartCharge(World& world, Entity knight, KnightThugBrutalCharge& charge)
{
    charge.Enable = true;
    world.System<BubbleSystem>().GetCreateBubbleNativeQueue().Push({knight, Emoji::angry1, ScowlSeconds});
    StartRamming(world, knight, {.Creator = knight, .Time = EndlessBuffTime, .FixValue = DoubleSpeed});
}

// Handles two kinds of charge. A knight without BehaviorEvaluate is ordered to run to chargePoint,
// and is done when his run is over. One with BehaviorEvaluate gets no order here and charges for a
// set time instead. Both ends add the same finish tag, so the cleaning up is written once.
void RunCharges(World& world, Vec3 chargePoint)
{
    CommandBuffer& commands = world.Commands();
    const auto charges = [&world] { return world.Query<KnightThugBrutalCharge>().All<KnightThug>(); };

    // ObeyActionState without ObeyAction marks a run that is over.
    charges().All<ObeyActionState>().None<ObeyAction>().ForEach(
        [&](Entity knight, KnightThugBrutalCharge&) { commands.Add<KnightThugBrutalChargeFinish>(knight); });
    charges().All<ObeyEvaluate>().None<BehaviorEvaluate>().ForEach([&](Entity knight, KnightThugBrutalCharge& charge) {
        if (charge.Enable)
            return;
        OrderToRun(world, knight, chargePoint);
        StartCharge(world, knight, charge);
    });
    charges().All<BehaviorEvaluate>().ForEach([&](Entity knight, KnightThugBrutalCharge& charge) {
        if (!charge.Enable)
            return StartCharge(world, knight, charge);
        // The frame that starts the charge returns above, so the ten seconds begin to fall in the
        // next one.
        charge.RemainTime -= TimeSystem::DeltaTime();
        if (charge.RemainTime < 0)
            commands.Add<KnightThugBrutalChargeFinish>(knight);
    });
    world.Query<KnightThug>().All<KnightThugBrutalChargeFinish>().ForEach([&](Entity entity, KnightThug& knight) {
        // The gallop step in KnightTurn does not end by itself; this status is what lets it go on
        // to the oil.
        knight.LogicStatus = LogicStatus::Finish;
        commands.Remove<KnightThugBrutalCharge, KnightThugBrutalChargeFinish>(entity);
        StopRamming(world, entity);
    });
}

// Fires are spaced by the distance covered and not by time, with at most one laid per frame.
// ObeyAction limits them to a run that is under way.
void LayFireTrails(World& world)
{
    world.Query<KnightThugBrutalCharge, const KnightThug, const PositionData>().All<ObeyAction>().ForEach(
        [&](KnightThugBrutalCharge& charge, const KnightThug& knight, const PositionData& position) {
            if (!IsTrailPatchDue(position.Value, charge.LastUnitPos, charge.NextParticleDistance, TrailSpacing))
                return;
            ShowParticle(world, {.Id = Particle::FlamePath, .Position = position.Value + BehindFeet});
            FireTerrainSystem::CreateTerrain(world, {position.Value, TrailFireRadius, {knight.FireAtk}},
                                             SetDestroy{TrailFireSeconds});
        });
}

// One frame of a knight's behaviour. Only a choice restarts his clock, so a long behaviour is followed by the next at
// once.
struct KnightTurn {
    Engine::World& World;
    Entity Self;
    KnightThug& Knight;
    Buffer<OilEntityBuffer>& OilPatches;
    JobRandom Random;

    void Take(Vec3 chargePoint)
    {
        Knight.StatusTime += TimeSystem::DeltaTime();
        switch (Knight.Behavior) {
        case Behavior::NormalAttack:
            return Choose();
        case Behavior::BrutalCharge:
            return Charge(chargePoint);
        case Behavior::ThrowOil:
            return ThrowOil();
        case Behavior::FireOil:
            return LightOil();
        }
    }

    // Lighting comes first, then the stage. An angry knight therefore throws oil until he has 11
    // patches, lights them and begins again. A calm one picks from the four behaviours at random,
    // and drawing NormalAttack just means another pause.
    void Choose()
    {
        if (Knight.StatusTime <= SecondsBetweenMoves)
            return;
        if (OilPatches.size() >= PatchesWorthLighting)
            ChooseBehavior(Knight, Behavior::FireOil);
        else if (Knight.Stage == KnightThugStage::AngryStage)
            ChooseBehavior(Knight, Behavior::ThrowOil);
        else
            ChooseBehavior(Knight, static_cast<Behavior>(Random.NextInt(BehaviorCount)));
    }

    void Charge(Vec3 point)
    {
        const auto start = [&] {
            World.Commands().Add(Self, KnightThugBrutalCharge{.RemainTime = ScriptedChargeSeconds, .Point = point});
        };
        // Swaps the walking animation for the charging one whenever it shows up again. Returning
        // false leaves the end of the charge to RunCharges.
        const auto gallop = [this] {
            if (UnitData& unit = World.Get<UnitData>(Self); unit.UnitAnimType == UnitAnimType::Move)
                unit.SwitchAnim(UnitAnimType::CustomSkill0, true);
            return false;
        };
        StepBehavior(Knight, start, gallop, [this] {
            Knight.Behavior = Behavior::ThrowOil;
            // Without this the oil step would inherit the Finish of the charge and throw nothing.
            // The clock is left alone: if it stands at 8 seconds, the throw is already past its 5.
            Knight.LogicStatus = LogicStatus::Wait;
        });
    }

    void ThrowOil()
    {
        const auto throwBombs = [this] {
            // Update queries only knights with PositionData and UnitData, which the lookups in
            // this struct depend on.
            const Vec3 position = World.Get<PositionData>(Self).Value;
            for (int count = 0; count < BombsPerThrow; ++count) {
                const Entity bomb = ThrowParticle(World, Particle::OilBomb, position, BombUpwardSpeeds, Random);
                // The bomb remembers its thrower so that the patch it leaves can be added to his
                // buffer.
                World.Commands().Add(bomb, KnightThugOilBomb{Self});
            }
        };
        const auto isOver = [this] { return Knight.StatusTime > ThrowSeconds; };
        StepBehavior(Knight, throwBombs, isOver, [this] { Knight.Behavior = Behavior::NormalAttack; });
    }

    // Sets light to the recorded patches and empties the list, so that they are not lit twice and
    // the count towards the next lighting starts at zero. Drawn at random with no oil about, it
    // does nothing and he goes back to pausing.
    void LightOil()
    {
        const auto light = [this] {
            for (const OilEntityBuffer& patch : OilPatches)
                World.Commands().Add(patch.Value, FireTerrain{Knight.FireAtk});
            OilPatches.clear();
        };
        const auto isOver = [] { return true; };
        StepBehavior(Knight, light, isOver, [this] { Knight.Behavior = Behavior::NormalAttack; });
    }
};

// A bomb that has hit is replaced by a patch of oil. The picture is a child of the patch with the
// same lifetime, so the two disappear together.
void SpillLandedBombs(World& world)
{
    CommandBuffer& commands = world.Commands();
    world.Query<const KnightThugOilBomb, const PositionData>().All<OnHit>().ForEach(
        [&](Entity entity, const KnightThugOilBomb& bomb, const PositionData& position) {
            commands.Destroy(entity);
            const Entity patch =
                OilTerrainSystem::CreateTerrain(world, {position.Value, OilRadius, Oil}, SetDestroy{OilSeconds});
            ShowParticle(world, {.Id = Particle::OilTerrain,
                                 .Position = UnderEverything,
                                 .Parent = patch,
                                 .UseCustomLifeTime = true,
                                 .LifeTime = OilSeconds});
            // This runs after the knights' turns, so the patch first counts in a later frame.
            commands.Append(bomb.Creator, OilEntityBuffer{patch});
        });
}

} // namespace

KnightThugUnitSystem::KnightThugUnitSystem()
{
    // Bombs are listed too, so that those still in the air can land when no knight is left.
    UpdateWhen<>().Any<KnightThug, KnightThugOilBomb>();
}

void KnightThugUnitSystem::Update(World& world)
{
    // Knights who set off in the same frame head for the same point.
    const Vec3 chargePoint = BrutalChargePoints[OwnRandom().NextInt(std::ssize(BrutalChargePoints))];
    Prepare(world, chargePoint);
    TurnAngry(world);
    // Must come before the turns below, so that a finished charge is acted on in the same frame.
    RunCharges(world, chargePoint);
    LayFireTrails(world);
    world.Query<KnightThug, Buffer<OilEntityBuffer>>().All<UnitData, PositionData>().ForEach(
        [&](QueryRow row, KnightThug& knight, Buffer<OilEntityBuffer>& oilPatches) {
            KnightTurn{world, row, knight, oilPatches, RandomFor(row.Index)}.Take(chargePoint);
        });
    SpillLandedBombs(world);
}

} // namespace Gloamrun
