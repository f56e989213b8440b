// The scripts with which a map lays out the hazards that bosses make in a fight. Each goes beside a `DeployEffect`.

#include "battle/core/UnitComponents.h"
#include "engine/entities/World.h"
#include "engine/scene/Binding.h"
#include "levels/conversion/Conversion.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "units/terrain/BlackHole.h"
#include "units/terrain/Landmine.h"
#include "units/terrain/TerrainComponents.h"

namespace Gloamrun {

namespace {

// A boss's hazard goes when its picture runs out; a placed one stays.
void KeepPicture(World& world, Entity hazard)
{
    constexpr float Endless = -1;
    if (auto* picture = world.Find<SpriteSheetParticleData>(hazard))
        picture->LifeTime = Endless;
}

class OilTerrainAuthoring final : public Convertible {
public:
    float SlowDownRatio = 0;
    float OilVolume = 0;
    FIELDS(SlowDownRatio, OilVolume)

    void Convert(Entity entity, World& world) override
    {
        world.Add(entity, OilTerrain{.SlowDownRatio = SlowDownRatio, .OilVolume = OilVolume});
        KeepPicture(world, entity);
    }
};

class LandmineAuthoring final : public Convertible {
public:
    float Radius = 0;
    int Atk = 0;
    FIELDS(Radius, Atk)

    void Convert(Entity entity, World& world) override
    {
        world.Add(entity, Landmine{.Radius = Radius});
        world.Add(entity, AttackData(Atk, 0, 0, 0));
        KeepPicture(world, entity);
    }
};

class BlackHoleAuthoring final : public Convertible {
public:
    float Radius = 0;
    float Force = 0;
    FIELDS(Radius, Force)

    void Convert(Entity entity, World& world) override
    {
        world.Add(entity, BlackHole{.Radius = Radius, .Force = Force});
        world.AddAll<Buffer<BlackHoleDragResultEntity>, AttackData>(entity);
        KeepPicture(world, entity);
    }
};

} // namespace

REGISTER_TYPES(OilTerrainAuthoring, LandmineAuthoring, BlackHoleAuthoring);

} // namespace Gloamrun
