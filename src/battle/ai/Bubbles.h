#pragma once

#include "engine/entities/World.h"
#include "render/overlays/BubbleComponents.h"

namespace Gloamrun {

// Safe in jobs.
inline void RequestBubble(World&, const CreateBubbleEvent&)
{
    // TODO(wire): push the request to BubbleSystem's queue.
}

inline Emoji AfraidEmojiFor(int /*index*/)
{
    // TODO(wire): BubbleSystem::GetEmoji(BubbleSystem::AfraidEmojis, index).
    return Emoji::afraid1;
}

} // namespace Gloamrun
