#pragma once

#include "engine/entities/EntitySystem.h"
#include "engine/entities/ParallelQueue.h"
#include "render/overlays/BubbleComponents.h"

#include <array>
#include <span>
#include <vector>

namespace Gloamrun {

// Where a bubble was placed in this frame, and how long it still shows.
struct PlacedBubble {
    BubbleData* Bubble = nullptr;
    Vec3 Position{};
    float DisplayTime = 0;
};

// Shows an emoji in a bubble over a unit's head. A request for a unit that already shows one is dropped, and so is
// one whose bubble would cover another's.
class BubbleSystem final : public EntitySystem {
public:
    using CreateBubbleEvent = Gloamrun::CreateBubbleEvent;

    static constexpr std::array AfraidEmojis{Emoji::afraid1, Emoji::afraid1};

    // Wraps around. The list must not be empty.
    static Emoji GetEmoji(std::span<const Emoji> list, int index) { return list[index % list.size()]; }

    // Any job may push to it, and its user may keep it.
    ParallelQueue<CreateBubbleEvent>& GetCreateBubbleNativeQueue() { return m_Requests; }

private:
    void Update(World& world) override;
    void ReleaseMemory() override
    {
        m_Requests.ReleaseMemory();
        m_NewEmojis.ReleaseMemory();
        m_Placed = {};
    }

    ParallelQueue<CreateBubbleEvent> m_Requests;
    // Every bubble shown, in the order of the loops over them, as placed in this frame. Each is made with its sprite.
    std::vector<PlacedBubble> m_Placed;
    // Emojis not yet shown, which wait for the bubbles to be kept apart.
    ParallelQueue<Entity> m_NewEmojis;
};

} // namespace Gloamrun
