/*
 * Looks for dead bosses of four kinds, shows the thunder at the place of each, and tags the body
 * so that it is passed over from then on.
 */
#include "units/bosses/HeroSystem.h"

#include "battle/core/DeathComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/FemaleSinger.h"
#include "units/bosses/Guitarist.h"
#include "units/bosses/HeroDyingData.h"
#include "units/bosses/KnightThug.h"
#include "units/bosses/MetalTorrent.h"

namespace Gloamrun {

void HeroSystem::Update(World& world)
{
    // Negative z is nearer the viewer, so the bolt is drawn over the body.
    constexpr Vec3 JustInFront{0, 0, -0.011f};
    world.Query<const WorldTransform>()
        .All<Dead>()
        .None<HeroDyingData>()
        .Any<KnightThug, MetalTorrent, Guitarist, FemaleSinger>()
        .ForEach([&](Entity boss, const WorldTransform& transform) {
            Abilities::ShowParticle(world, {.Id = SpriteSheetParticleValue::HeroDyingThunder,
                                            .Position = transform.Position() + JustInFront});
            // Without this tag the query would match the same body again in later frames.
            world.Commands().Add<HeroDyingData>(boss);
        });
}

} // namespace Gloamrun
