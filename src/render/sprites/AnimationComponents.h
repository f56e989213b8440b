#pragma once

#include "render/sprites/SpriteSheetWrapMode.h"

namespace Gloamrun {

struct SpriteSheetAnimatorData {
    int AnimatorId = 0;
    int AnimationIndex = 0;
};

struct SpriteSheetAnimationData {
    SpriteSheetWrapMode WrapMode{};
    int Samples = 0; // Frames in a second.
    float Speed = 0;
};

// How far one track of an animation has played.
struct FrameCounter {
    bool Play = false;
    float ElapsedFrames = 0;
    int Key = 0;      // Names the animation in the baked tables.
    int Value = 0;    // The current frame.
    int MaxValue = 0; // The number of frames.
};

struct SpriteIndex : FrameCounter {};
struct TransformIndex : FrameCounter {};

// Freezes the entity's animation.
struct DisableAnimation {};

// Asks an entity to play one of its animator's animations.
struct PlayAnim {
    int AnimationIndex = 0;
    float PlaySpeed = 0;
};

} // namespace Gloamrun
