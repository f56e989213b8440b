#pragma once

namespace Gloamrun {

struct ParticleData {};

struct SpriteSheetParticleData {
    float Interval = 0; // Seconds for each frame.
    int CurrentFrame = 0;
    int MaxFrame = 0;
    int Id = 0;
    float CurrentTime = 0;
    bool Loop = false;
    float LifeTime = 0; // -1 for no limit.
};

} // namespace Gloamrun
