/*
 * Drives the boss through two sets of moves; Update picks the set by whether she carries
 * GuitaristLowBlood. A charge is handed along by components: StepChargeSeries adds
 * GuitaristMusicCharge, StartCharges turns it into a run order, RunCharges cuts long runs short,
 * and EndCharges counts the run off and marks the series finished. The wind works alike, with
 * StepWindCut adding the component that CutWithWind reads. StatusTime serves as the pause between
 * moves, the limit on a run and the length of the wind, so it has to be back at zero when one of
 * these begins.
 */
#include "units/bosses/GuitaristUnitSystem.h"

#include "battle/ai/Actions.h"
#include "battle/ai/Evaluators.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/RingSearch.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/Guitarist.h"

namespace Gloamrun {
namespace {

using namespace BossMoves;
using Behavior = GuitaristBehavior;

constexpr float LowHealthShare = 0.35f;
constexpr float LowHealthSpeedTimes = 1.5f;
constexpr float LowHealthDefenseGain = 0.15f;
// Must match the number of behaviours from HoldingSwordAttack to the end of GuitaristBehavior,
// because ActInLowHealthStage casts a random offset below it to the enum.
constexpr int LowHealthMoveCount = 3;

constexpr GuitaristMusicCharge LongCharge{.Distance = 8, .NumberOfTimes = 1};
constexpr float ShortChargeDistance = 5;
constexpr int FewestShortCharges = 2;
constexpr int MostShortCharges = 5;
// Longer than LongestChargeSeconds, so that the boost does not run out before the charge is cut
// off.
constexpr float SprintSeconds = 5;
// The ratio is added to the normal speed: 1 + 2 makes three times.
constexpr FixValue TripleSpeed{.Ratio = 2};
constexpr float LongestChargeSeconds = 3;
constexpr Vec3 ShadowOffset{0, 0, 10};

constexpr float WindCutSeconds = 5;
constexpr float WindCutRadius = 2;
constexpr float WindCutPull = 2;
constexpr float SideWindOffset = 0.7f;
constexpr Vec3 MiddleWindScale{1.5f, 1.5f, 1};

void EnterLowHealthStage(World& world)
{
    world.Query<Guitarist, SpeedData, DefenseData, const HPData>().ForEach(
        [&](Entity entity, Guitarist& guitarist, SpeedData& speed, DefenseData& defense, const HPData& health) {
            if (guitarist.Stage != GuitaristStage::NormalBloodStage || HealthShare(health) > LowHealthShare)
                return;
            // Assigning the whole struct also puts LogicStatus and StatusTime back to their
            // defaults, so the new stage opens with a full pause.
            guitarist = {.Stage = GuitaristStage::LowBloodStage, .Behavior = Behavior::HoldingSwordAttack};
            speed.BasicValue.CurrentValue = speed.BasicValue.OriginalValue * LowHealthSpeedTimes;
            defense.Value += LowHealthDefenseGain;
            world.Commands().Add<GuitaristLowBlood>(entity);
        });
}

// Orders the next run of a series once neither ObeyAction nor ObeyActionState is left from the one
// before. If the target has no transform, nothing is ordered and the charge waits for a later
// frame with its count untouched.
void StartCharges(World& world)
{
    world.Query<Guitarist, const GuitaristMusicCharge, const AttackAction, const PositionData>()
        .All<ObeyEvaluate>()
        .None<ObeyAction, ObeyActionState>()
        .ForEach([&](Entity entity, Guitarist& guitarist, const GuitaristMusicCharge& charge,
                     const AttackAction& attack, const PositionData& position) {
            const auto* target = world.Find<WorldTransform>(attack.Target);
            if (!target)
                return;
            const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
            // The length is fixed, so she runs on through a near target: from x = 0 towards a
            // target at x = 3, a charge of 8 ends at x = 8. That point may lie off the map, hence
            // the validation below.
            const Vec3 end = position.Value + charge.Distance * DirectionBetween(position.Value, target->Position());
            // RunCharges measures the run by this clock.
            guitarist.StatusTime = 0;
            OrderToRun(world, entity, grid.GetWorldPosition(grid.ValidateGridPosition(grid.GetXY(end))));
            StartRamming(world, entity, {.Creator = entity, .Time = SprintSeconds, .FixValue = TripleSpeed});
        });
}

void RunCharges(World& world, float deltaTime)
{
    world.Query<ObeyEvaluate, const Guitarist, const PositionData>().All<ObeyAction, GuitaristMusicCharge>().ForEach(
        [&](ObeyEvaluate& obey, const Guitarist& guitarist, const PositionData& position) {
            // In a pause the shadows would pile up and never fade.
            if (deltaTime > 0) {
                ShowParticle(world, {.Id = Particle::CatHatShadow, .Position = position.Value + ShadowOffset});
            }
            // Gives up a run that has not reached its end in three seconds.
            if (guitarist.StatusTime >= LongestChargeSeconds)
                obey.Score = 0;
        });
}

void EndCharges(World& world)
{
    // ObeyActionState without ObeyAction marks a run that is over.
    world.Query<Guitarist, GuitaristMusicCharge>().All<ObeyActionState>().None<ObeyAction>().ForEach(
        [&](Entity entity, Guitarist& guitarist, GuitaristMusicCharge& charge) {
            // A series of 3 counts down 2, 1, 0 and finishes with the third run. Until then the
            // component stays, and StartCharges can order another.
            if (--charge.NumberOfTimes <= 0) {
                guitarist.LogicStatus = LogicStatus::Finish;
                guitarist.StatusTime = 0;
                world.Commands().Remove<GuitaristMusicCharge>(entity);
            }
            // StartCharges asks for the ramming anew with each run, so it is taken off after each
            // run and not just the last.
            StopRamming(world, entity);
        });
}

// It spares nobody, and pulls hardest at its edge.
void CutWithWind(World& world, float deltaTime)
{
    world.Query<const GuitaristWindCut, const AttackData, const PositionData>().None<Dead>().ForEach(
        [&](Entity entity, const GuitaristWindCut& cut, const AttackData& attack, const PositionData& position) {
            const Vec3 center = position.Value;
            RingSearch::ForEachWithin(center, cut.Radius, [&](const QuadrantData& entry) {
                if (entry.Entity == cut.Creator)
                    return;
                // The attack value is damage per second: 100 in a frame of 0.02 seconds gives 2.
                Hit(world, entry.Entity, entity, center, attack.Atk() * deltaTime);
                if (const auto* victim = world.Find<PositionData>(entry.Entity)) {
                    // With a radius of 2, a victim 1 away feels half the pull and one at the rim
                    // the whole of it.
                    const float farness = PlanarDistance(center, entry.Pos) / std::ceil(cut.Radius);
                    world.Commands().Append(entry.Entity, ForceBuffer{deltaTime * cut.Value * farness,
                                                                      DirectionBetween(victim->Value, center)});
                }
            });
        });
}

void StepChargeSeries(World& world, Entity entity, Guitarist& guitarist, GuitaristMusicCharge series, Behavior next)
{
    // She glides rather than runs. It is the end of her last charge that finishes the series.
    const auto glide = [&] {
        if (UnitData& unit = world.Get<UnitData>(entity); unit.UnitAnimType == UnitAnimType::Move)
            unit.SwitchAnim(UnitAnimType::Idle, true);
        return false;
    };
    const auto start = [&] { world.Commands().Add(entity, series); };
    // Setting Behavior is enough here, since EndCharges has already put the clock back to zero.
    StepBehavior(guitarist, start, glide, [&] { guitarist.Behavior = next; });
}

// The wind is parented to her, so x is an offset from her. Its lifetime equals that of the cut, so
// StepWindCut need not remove it.
void ShowWind(World& world, Entity guitarist, float x, Vec3 scale)
{
    ShowParticle(world, {.Id = Particle::CatHatWind,
                         .Position = {x, 0, OverEverything},
                         .Scale = scale,
                         .Parent = guitarist,
                         .UseCustomLifeTime = true,
                         .LifeTime = WindCutSeconds});
}

void StepWindCut(World& world, Entity entity, Guitarist& guitarist)
{
    const auto start = [&] {
        world.Commands().Add(entity, GuitaristWindCut{entity, WindCutRadius, WindCutPull});
        ShowWind(world, entity, 0, MiddleWindScale);
        ShowWind(world, entity, SideWindOffset, Constant::Float3One);
        ShowWind(world, entity, -SideWindOffset, Constant::Float3One);
    };
    const auto endWhenDue = [&] {
        if (guitarist.StatusTime <= WindCutSeconds)
            return false;
        world.Commands().Remove<GuitaristWindCut>(entity);
        return true;
    };
    StepBehavior(guitarist, start, endWhenDue, [&] { ChooseBehavior(guitarist, Behavior::HoldingSwordAttack); });
}

void ActInNormalStage(World& world, Entity entity, Guitarist& guitarist)
{
    if (guitarist.Behavior == Behavior::MusicCharge)
        StepChargeSeries(world, entity, guitarist, LongCharge, Behavior::NormalAttack);
    else if (guitarist.Behavior == Behavior::NormalAttack && guitarist.StatusTime > SecondsBetweenMoves)
        ChooseBehavior(guitarist, Behavior::MusicCharge);
}

void ActInLowHealthStage(World& world, Entity entity, Guitarist& guitarist, JobRandom random)
{
    if (guitarist.Behavior == Behavior::HoldingSwordCharge) {
        // The upper bound is exclusive, so this gives 2 to 5 charges. It is rolled in each frame
        // of the behaviour, but only the roll at the start of the series is used.
        const GuitaristMusicCharge series{ShortChargeDistance,
                                          random.NextInt(FewestShortCharges, MostShortCharges + 1)};
        StepChargeSeries(world, entity, guitarist, series, Behavior::HoldingSwordAttack);
    } else if (guitarist.Behavior == Behavior::WhirlWindCut) {
        StepWindCut(world, entity, guitarist);
    } else if (guitarist.Behavior == Behavior::HoldingSwordAttack && guitarist.StatusTime > SecondsBetweenMoves) {
        // HoldingSwordAttack has the value 2, so offsets 0, 1 and 2 give another pause, a series
        // of charges or the whirlwind.
        const int first = static_cast<int>(Behavior::HoldingSwordAttack);
        ChooseBehavior(guitarist, static_cast<Behavior>(first + random.NextInt(LowHealthMoveCount)));
    }
}

} // namespace

GuitaristUnitSystem::GuitaristUnitSystem()
{
    UpdateWhen<Guitarist>();
}

void GuitaristUnitSystem::Update(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    EnterLowHealthStage(world);
    StartCharges(world);
    RunCharges(world, deltaTime);
    // Comes before the behaviour step below, which can then see the Finish status in the same
    // frame.
    EndCharges(world);
    if (deltaTime > 0)
        CutWithWind(world, deltaTime);
    world.Query<Guitarist>().All<UnitData>().ForEach([&](QueryRow row, Guitarist& guitarist) {
        guitarist.StatusTime += deltaTime;
        if (world.Has<GuitaristLowBlood>(row))
            ActInLowHealthStage(world, row, guitarist, RandomFor(row.Index));
        else
            ActInNormalStage(world, row, guitarist);
    });
}

} // namespace Gloamrun
