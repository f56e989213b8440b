/*
 * Runs a cycle of walk, rest and yield on units that carry EnergyNucleationData. StartWalks tags a
 * unit with EnergyNucleationInitMoveState, StartRests adds EnergyNucleationWaitingState once the
 * walk is over, and Rest removes both tags, which lets StartWalks match the unit again. Rest and
 * Produce work together through IsCanCheckProduceTime: the end of a rest opens the production
 * clock, and a yield closes it. Each yield raises ProduceStage, and a rest that ends with it above
 * 4 destroys the unit.
 */
#include "units/specials/EnergyNucleationSystem.h"

#include "battle/movement/PathComponents.h"
#include "units/frame/Abilities.h"
#include "units/frame/Wandering.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr int Percent = 100;
constexpr int LastStage = 4;
constexpr Vec3 SparkOffset{-0.6f, 0.87f, -0.01f};
constexpr float SparkSeconds = 1.5f;

// Picks the speed factor of one walk from a single draw, with the two weights as adjoining bands.
// With weights 20 and 30, draws below 20 give 2, draws from 20 to 49 give 0.75, and the others
// give 1.
float DrawPace(const EnergyNucleationData& source, JobRandom& random)
{
    const int draw = random.NextInt(Percent);
    if (draw < source.DoubleSpeedWeight)
        return 2;
    return draw < source.DoubleSpeedWeight + source.ThreeFourthsSpeedWeight ? 0.75f : 1;
}

void StartRests(World& world)
{
    world.Query<PathFollow>()
        .All<EnergyNucleationData, EnergyNucleationInitMoveState>()
        .None<Dead, Dizziness>()
        .ForEachParallel([&](Entity unit, PathFollow& follow) {
            if (follow.HasPath() && follow.StartFollow)
                return;
            // A lowered flag reads above as a finished walk, so it is raised again for the next
            // one.
            follow.StartFollow = true;
            StandStill(world, unit);
            world.Commands().Add<EnergyNucleationWaitingState>(unit);
        });
}

void Rest(World& world, float deltaTime)
{
    world.Query<EnergyNucleationData>().All<EnergyNucleationWaitingState>().None<Dead>().ForEachParallel(
        [&](Entity unit, EnergyNucleationData& source) {
            if (!Elapses(source.CurrentWaitingTime, source.PathFindingSuccessWaitTime, deltaTime))
                return;
            source.IsCanCheckProduceTime = true;
            world.Commands().Remove<EnergyNucleationWaitingState, Dizziness, EnergyNucleationInitMoveState>(unit);
            if (source.ProduceStage > LastStage)
                world.Commands().Destroy(unit);
        });
}

} // namespace

EnergyNucleationSystem::EnergyNucleationSystem(World& world) : m_Energy(world), m_Drops(world)
{
    UpdateWhen<EnergyNucleationData>().None<Dead>();
}

void EnergyNucleationSystem::Act(World& world, float deltaTime)
{
    StartWalks(world);
    StartRests(world);
    Rest(world, deltaTime);
    Produce(world, deltaTime);
}

// With nowhere to go, the walk is over at once.
void EnergyNucleationSystem::StartWalks(World& world)
{
    world.Query<SpeedData, PathFollow, const EnergyNucleationData, const PositionData>()
        .None<Dead, EnergyNucleationInitMoveState>()
        .ForEachParallel([&](QueryRow unit, SpeedData& speed, PathFollow& follow, const EnergyNucleationData& source,
                             const PositionData& position) {
            JobRandom random = RandomFor(unit.Index);
            // The pace is applied to the original speed, so that the factors of successive walks
            // don't multiply up.
            speed.BasicValue.CurrentValue = speed.BasicValue.OriginalValue * DrawPace(source, random);
            if (!WanderOff(world, unit, position.Value, source.MinMoveCell, random))
                follow.StartFollow = false;
            world.Commands().Add<EnergyNucleationInitMoveState>(unit);
        });
}

void EnergyNucleationSystem::Produce(World& world, float deltaTime)
{
    world.Query<EnergyNucleationData, PathFollow, const PositionData>().None<Dead>().ForEachParallel(
        [&](QueryRow unit, EnergyNucleationData& source, PathFollow& follow, const PositionData& position) {
            // A step of 0 halts the clock until a rest has ended since the last yield.
            if (!Elapses(source.CurrentWaitingProduceTime, source.GetAddWaitTime(),
                         source.IsCanCheckProduceTime ? deltaTime : 0))
                return;
            // This cuts short a walk in progress, which StartRests then takes as over.
            follow.StartFollow = false;
            ShowParticle(world, {.Id = Particle::Inspiration,
                                 .Position = SparkOffset,
                                 .Parent = unit,
                                 .UseCustomLifeTime = true,
                                 .LifeTime = SparkSeconds});
            // Yield reads the stage, so it has to run before the stage is raised.
            Yield(source, position.Value, RandomFor(unit.Index));
            source.IsCanCheckProduceTime = false;
            ++source.ProduceStage;
        });
}

void EnergyNucleationSystem::Yield(const EnergyNucleationData& source, Vec3 position, JobRandom random)
{
    const bool isLast = source.ProduceStage == LastStage;
    // The bonuses belong to the last stage. With weights 10 and 20, a luck below 10 doubles the
    // energy, 10 to 29 drops stardust instead of energy, and from 30 on the plain amount is paid.
    const int luck = random.NextInt(Percent);
    if (isLast && luck < source.EnergyDoubleWeight)
        m_Energy.Push({2 * source.LastAddEnergy});
    else if (isLast && luck < source.EnergyDoubleWeight + source.GetStarDustWeight)
        m_Drops.Push(
            {CurrencyType::Stardust, random.NextInt(source.StarDustRange.x, source.StarDustRange.y), position});
    else
        m_Energy.Push({source.GetAddEnergy()});
}

} // namespace Gloamrun
