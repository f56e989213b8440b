/*
 * Turns the particle database into the two tables that animation needs: the frames, and the
 * templates held by SpriteSheetParticleSystem. Both are emptied first, so baking again starts
 * afresh. The templates come last, so after a throw no id is known and no particle can be made.
 */
#include "render/particles/ReadOnlyParticleData.h"

#include "config/sprites/DOTSParticleDatabase.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "render/particles/SpriteSheetParticleSystem.h"

namespace Gloamrun {

void ReadOnlyParticleData::BakeParticle(const DOTSParticleDatabase& database)
{
    Dispose();
    int key = 0;
    for (const SpriteSheetParticle& particle : database.SpriteSheetParticle) {
        std::vector<SpriteFrameEcsData> frames;
        for (const auto& [sprite, color] : particle.SpriteFrameData) {
            if (!sprite)
                throw std::invalid_argument(fmt::format("Particle {}: a sprite is missing", particle.Label));
            frames.push_back({SpriteSheetDatabase::GetFrame(sprite), {color.R, color.G, color.B, color.A}});
        }
        // Keys follow the database order, while Animate looks frames up by the configured Id, so
        // each Id must equal its position.
        SpriteSheetParticleData.Push(key++, frames);
    }
    SpriteSheetParticleSystem::GenerateParticleComponent(database.SpriteSheetParticle);
}

void ReadOnlyParticleData::Dispose()
{
    SpriteSheetParticleData = {};
    SpriteSheetParticleSystem::ParticleDataArray.clear();
}

} // namespace Gloamrun
