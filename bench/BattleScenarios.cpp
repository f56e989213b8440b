/*
 * Registers two battles, an open brawl and a siege, which run in the same headless game and differ
 * in their walls and in whether the dead are replaced. Each one starts its map first, because the
 * search for a free spot reads the grid that this lays. Then it spawns its units and leaves the
 * timing and the rest of the report to Play.
 */
#include "HeadlessBattle.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/UnitComponents.h"
#include "battle/core/UnitFactory.h"
#include "config/Constant.h"

namespace Bench {
namespace {

using namespace Gloamrun;

constexpr int Townsperson = 0;
constexpr int Pistol = 24;

template <class Side>
int CountLiving()
{
    return BattleWorld().Query<const Side>().template None<Dead>().Count();
}

Entity SpawnZombie(Vec3 position)
{
    return UnitFactory::SpawnUnitEntity(Constant::PlayerZombieTeamId, Constant::DefaultZombieUnitId, position);
}

Entity SpawnHuman(Vec3 position)
{
    return UnitFactory::SpawnUnitEntity(Constant::HumanTeamId, Townsperson, position);
}

// A brawl all over the map, in which the dead of both sides are replaced at once.
void RunTown(const Options& options, Report& report)
{
    constexpr int DefaultUnits = 2000;
    constexpr int CellsPerUnit = 5;
    constexpr float WallShare = 0.15f;
    constexpr int HumansPerGun = 4;

    const int units = options.Units > 0 ? options.Units : DefaultUnits;
    HeadlessBattle battle(options);
    // With the default 2000 units this makes 10000 cells, so a side of 100; more units get a
    // bigger map at the same density.
    const int size = static_cast<int>(std::ceil(std::sqrt(units * CellsPerUnit)));
    battle.Start(size, [&battle](Int2) { return battle.Random.NextFloat() < WallShare; });

    int humansSoFar = 0;
    const auto topUp = [&] {
        // The living are counted once and the loop adds the difference. An odd number of units
        // gives the humans the extra one: 5 units are 2 zombies and 3 humans.
        for (int zombies = CountLiving<ZombieData>(); zombies < units / 2; ++zombies)
            SpawnZombie(battle.FindSpot());
        for (int humans = CountLiving<HumanData>(); humans < units - units / 2; ++humans) {
            const Entity human = SpawnHuman(battle.FindSpot());
            // The counter lives outside the lambda, so it runs on over all frames: humans 0, 4, 8
            // and so on get a gun, replacements included.
            if (humansSoFar++ % HumansPerGun == 0)
                UnitFactory::EquipWeapon(human, Pistol, BattleWorld().Get<BoneData>(human).LeftHandPos);
        }
    };
    // This first crowd is spawned before the clock runs; later calls come from Play and count
    // towards the frame times.
    topUp();
    report.Add("units", units);
    battle.Play(report, topUp);
}

// The worst case of path finding: the prey cannot be reached, so every search floods the map.
void RunSiege(const Options& options, Report& report)
{
    constexpr int DefaultUnits = 500;
    constexpr int Size = 100;
    constexpr int WallRing = 6;
    constexpr int Humans = 30;

    const int units = options.Units > 0 ? options.Units : DefaultUnits;
    // The larger of the two distances makes the rings square. Ring 6 around cell (50, 50) is a
    // closed wall from 44 to 56 on both axes, with 11 x 11 cells inside for the humans.
    const auto ringOf = [](Int2 cell) { return std::max(std::abs(cell.x - Size / 2), std::abs(cell.y - Size / 2)); };
    HeadlessBattle battle(options);
    battle.Start(Size, [&](Int2 cell) { return ringOf(cell) == WallRing; });

    for (int human = 0; human < Humans; ++human)
        SpawnHuman(battle.FindSpot([&](Int2 cell) { return ringOf(cell) < WallRing; }));
    for (int zombie = 0; zombie < units; ++zombie)
        SpawnZombie(battle.FindSpot([&](Int2 cell) { return ringOf(cell) > WallRing; }));
    report.Add("units", units);
    battle.Play(report, [] {});
}

const Scenario town("town", RunTown);
const Scenario siege("siege", RunSiege);

} // namespace
} // namespace Bench
