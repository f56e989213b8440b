#pragma once

#include "engine/entities/EntitySystem.h"
#include "engine/gfx/InstancedQuads.h"
#include "game/Gloamrun.h"

#include <array>
#include <deque>
#include <span>
#include <vector>

namespace Gloamrun {

// Hands the sprites that the camera sees to the renderer, from back to front, in instanced draws of at most
// `SliceCount` sprites each. The view is cut into horizontal bands, which are sorted side by side and need no merging.
class SpriteSheetRenderSystem final : public EntitySystem {
public:
    static constexpr int SliceCount = 1022;

    // The last frame's draws, in the order in which they are drawn.
    std::vector<std::span<const QuadInstance>> Draws() const;
    size_t VisibleCount() const { return m_VisibleCount; }

private:
    static constexpr int ScreenSliceCount = 4;

    // What decides when a sprite is drawn. Among equal depths the index does, so that they never flicker.
    struct SortKey {
        float Z = 0;
        int Index = 0;
    };

    void Update(World& world) override;
    void ReleaseMemory() override;
    void Cull(World& world, const Box& view);
    void SortBands();
    void JoinBands();

    // By the index of the entity among the drawable ones.
    std::vector<QuadInstance> m_Sprites;
    std::vector<uint8_t> m_BandOfSprite; // Topped up with culled ones to whole words.
    std::array<std::vector<SortKey>, ScreenSliceCount> m_Bands;
    // Those past the frame's count are empty. They are kept, and never moved, for later frames.
    std::deque<InstancedQuads> m_Slices;
    size_t m_VisibleCount = 0;
};

} // namespace Gloamrun
