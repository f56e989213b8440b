// What a script can learn of a boss fight.

#include "Session.h"
#include "Vocabulary.h"
#include "battle/core/BattleWorld.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/FemaleSinger.h"
#include "units/bosses/Guitarist.h"
#include "units/bosses/KnightThug.h"
#include "units/bosses/MetalTorrent.h"
#include "units/bosses/PhantomMystery.h"
#include "units/bosses/SilentLady.h"
#include "units/bosses/SilentLadyScene.h"

namespace Playtest {
namespace {

using namespace Gloamrun;

Entity Boss()
{
    return BattleWorld()
        .Query<>()
        .Any<FemaleSinger, Guitarist, KnightThug, MetalTorrent, PhantomMystery, SilentLady>()
        .First();
}

template <class Kind>
std::string MoveOf(Entity boss)
{
    const Kind* state = BattleWorld().Find<Kind>(boss);
    return state ? std::string(EnumName(state->Behavior)) : "";
}

std::string MoveOfLady(Entity boss)
{
    const World& world = BattleWorld();
    if (world.Has<UseEnergyStagnationSkill>(boss))
        return "EnergyStagnation";
    return world.Has<UseRulingGlowSkill>(boss) ? "RulingGlow" : "";
}

const Value BossHealth("boss-health", [](Words&) -> Reading {
    const auto* health = BattleWorld().Find<HPData>(Boss());
    return health ? 100.0 * BossMoves::HealthShare(*health) : 0.0;
});

const Value BossMove("boss-move", [](Words&) -> Reading {
    const Entity boss = Boss();
    return MoveOf<FemaleSinger>(boss) + MoveOf<Guitarist>(boss) + MoveOf<KnightThug>(boss) +
           MoveOf<MetalTorrent>(boss) + MoveOf<PhantomMystery>(boss) + MoveOfLady(boss);
});

const Value Statue("statue", [](Words&) -> Reading {
    const auto* statue = BattleWorld().Find<LadyProtectedStatue>(Boss());
    return statue ? statue->StatueDurable : 0.0;
});

} // namespace
} // namespace Playtest
