#pragma once

#include "config/ConfigRecord.h"

namespace Gloamrun {

struct DOTSParticle {
    int Id = 0;
    std::string Label;
    bool Loop = false;
    // -1 for no end.
    float LifeTime = 0;
    FIELDS(Id, Label, Loop, LifeTime)
};

struct SpriteFrameData {
    Asset<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::White();
    FIELDS(Sprite, Color)
};

// An effect that is a run of tinted sprites.
struct SpriteSheetParticle : DOTSParticle {
    // Seconds a frame.
    float Interval = 0;
    std::vector<Asset<Sprite>> Sprites;
    std::vector<Gloamrun::SpriteFrameData> SpriteFrameData;
    FIELDS_AFTER(DOTSParticle, Interval, Sprites, SpriteFrameData)
};

struct DOTSParticleDatabase : Record {
    // In the order of `SpriteSheetParticleValue`.
    std::vector<Gloamrun::SpriteSheetParticle> SpriteSheetParticle;
    FIELDS(SpriteSheetParticle)
};

} // namespace Gloamrun
