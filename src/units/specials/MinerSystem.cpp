/*
 * Takes a miner through Search, Move and Dig, then pays out its finds and destroys it. Act
 * prepares a new miner by sending it off, WalkAndDig advances its status, and DropFinds handles
 * those that Dig has tagged with MinerDig. StatusTime is the clock shared by walking and digging,
 * and SwitchBehavior sets it back to 0 at each change. None of the queries excludes Dead, which is
 * what lets the work go on after death.
 */
#include "units/specials/MinerSystem.h"

#include "battle/combat/WeaponComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/movement/PathComponents.h"
#include "units/frame/Abilities.h"
#include "units/frame/Wandering.h"
#include "units/specials/MinerData.h"

#include <optional>

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr float SwingInterval = 0.5f;
constexpr Vec3 IdeaOffset{-0.6f, 0.87f, -0.01f};

void StartDigging(World& world, Entity unit, MinerData& miner, PathFollow& follow)
{
    follow.StartFollow = false;
    miner.SwitchBehavior(MinerBehaviorStatus::Dig);
    ShowParticle(world, {.Id = Particle::Inspiration, .Position = IdeaOffset, .Parent = unit});
}

void Dig(World& world, Entity entity, MinerData& miner, UnitData& unit, Entity pick, float deltaTime)
{
    if (miner.StatusTime > miner.DigTime)
        return world.Commands().Add<MinerDig>(entity);
    // The time left is set anew after a swing, and any overshoot is dropped. With frames of 0.2
    // seconds, 0.5 falls to 0.3, 0.1 and -0.1, so the next swing comes after 0.6 seconds.
    miner.NextDigTime -= deltaTime;
    if (miner.NextDigTime >= 0)
        return;
    unit.SwitchAnim(UnitAnimType::Attack);
    world.Commands().Add<UseWeapon>(pick);
    miner.NextDigTime = SwingInterval;
}

void WalkAndDig(World& world, float deltaTime)
{
    // The clock restarts when the path is found, so the time spent searching doesn't count towards
    // MoveTime.
    world.Query<MinerData>().All<PathFindingSuccess>().ForEachParallel(
        [](MinerData& miner) { miner.SwitchBehavior(MinerBehaviorStatus::Move); });

    world.Query<MinerData, UnitData, PathFollow, const LinkWeaponData, const PositionData>().ForEachParallel(
        [&](Entity entity, MinerData& miner, UnitData& unit, PathFollow& follow, const LinkWeaponData& weapons,
            const PositionData& position) {
            miner.StatusTime += deltaTime;
            // The limit holds while searching too, so a miner that gets no path still starts to
            // dig where it stands. Its status is then Dig already, and the first call of Dig
            // follows in the same frame.
            if (miner.StatusTime > miner.MoveTime)
                StartDigging(world, entity, miner, follow);

            if (miner.BehaviorStatus == MinerBehaviorStatus::Dig) {
                Dig(world, entity, miner, unit, weapons.WeaponEntity, deltaTime);
            } else if (miner.BehaviorStatus == MinerBehaviorStatus::Move) {
                follow.StartFollow = true;
                if (GameUtility::HasArrived(position.Value, follow.EndWorldPos))
                    StartDigging(world, entity, miner, follow);
            }
        });
}

// Empty when all the weights are 0.
std::optional<OnCurrencyDropEvent> DrawFind(const MinerData& miner, Vec3 position, JobRandom& random)
{
    const struct {
        CurrencyType Type;
        int Weight;
        Int2 Amount;
    } seams[] = {
        {CurrencyType::Money, miner.MoneyWeight, miner.MoneyRangeCount},
        {CurrencyType::BuildingMaterial, miner.BuildingMatWeight, miner.BuildingMatRangeCount},
        {CurrencyType::BiologicalMaterial, miner.BioMatWeight, miner.BioMatRangeCount},
        {CurrencyType::Stardust, miner.StarDustWeight, miner.StarDustRangeCount},
        {CurrencyType::Diamond, miner.DiamondWeight, miner.DiamondRangeCount},
    };
    int totalWeight = 0;
    for (const auto& seam : seams)
        totalWeight += seam.Weight;

    // The draw is walked down through the weights. With weights 50, 30, 20, 0 and 0, a draw of 65
    // leaves 15 after money and -15 after building material, which is the find. A weight of 0
    // can't take the draw below 0, so that currency isn't found.
    int draw = random.NextInt(totalWeight);
    for (const auto& seam : seams) {
        draw -= seam.Weight;
        if (draw < 0)
            return OnCurrencyDropEvent{seam.Type, random.NextInt(seam.Amount.x, seam.Amount.y), position};
    }
    return {};
}

} // namespace

MinerSystem::MinerSystem(World& world) : m_Drops(world)
{
    UpdateWhen<MinerData>();
}

void MinerSystem::Act(World& world, float deltaTime)
{
    OnFirstSight<MinerState>(world, world.Query<MinerData, PathFollow, const PositionData>(),
                             [&](QueryRow unit, MinerData& miner, PathFollow& follow, const PositionData& position) {
                                 JobRandom random = RandomFor(unit.Index);
                                 if (!WanderOff(world, unit, position.Value, miner.MinMoveCell, random))
                                     StartDigging(world, unit, miner, follow);
                             });
    WalkAndDig(world, deltaTime);
    DropFinds(world);
}

void MinerSystem::DropFinds(World& world)
{
    world.Query<MinerData, const PositionData>().All<MinerDig>().ForEach(
        [&](QueryRow unit, MinerData& miner, const PositionData& position) {
            JobRandom random = RandomFor(unit.Index);
            // The count is used up in the component itself, so a second pass over the same miner
            // would drop nothing. An empty find uses up its turn as well.
            for (; miner.MatCount > 0; --miner.MatCount) {
                if (const auto find = DrawFind(miner, position.Value, random))
                    m_Drops.Push(*find);
            }
            world.Commands().Destroy(unit);
        });
}

} // namespace Gloamrun
