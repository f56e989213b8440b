#pragma once

#include "config/Emoji.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Asks for a bubble over a unit's head.
struct CreateBubbleEvent {
    Engine::Entity Entity;
    Gloamrun::Emoji Emoji{};
    float DisplayTime = 0;
};

// On a speaker: the bubble that it shows.
struct LinkBubbleData {
    Entity BubbleEntity;
};

struct BubbleData {
    Entity Parent;         // The speaker.
    float DisplayTime = 0; // Seconds left.
    int BubbleSizeIndex = 0;
    Vec3 Offset{}; // From the speaker's head.
    Vec3 EmojiOffset{};
};

// On a new bubble, until its emoji has been made.
struct WaitCreateBubbleContent {
    Gloamrun::Emoji Emoji{};
};

struct EmojiData {
    Gloamrun::Emoji Emoji{};
    Entity TargetFollow; // The bubble.
    Vec3 Offset{};
};

} // namespace Gloamrun
