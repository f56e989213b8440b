#pragma once

#include "render/sprites/NativeHashMapArray.h"
#include "render/sprites/SpriteUvScaleData.h"

namespace Gloamrun {

struct DOTSParticleDatabase;

struct SpriteFrameEcsData {
    SpriteUvScaleData Uvs;
    Vec4 Color{};
};

// The frames of all particles. They are baked once at start-up and only read after that.
class ReadOnlyParticleData {
public:
    // Also gives the particle system its templates. Throws when the database is faulty.
    static void BakeParticle(const DOTSParticleDatabase& database);
    static void Dispose();

    // By particle id and frame.
    static inline NativeHashMapArray<SpriteFrameEcsData> SpriteSheetParticleData;
};

} // namespace Gloamrun
