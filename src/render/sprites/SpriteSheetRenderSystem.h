#pragma once

#include "engine/entities/EntitySystem.h"
#include "engine/gfx/InstancedQuads.h"
#include "game/Gloamrun.h"

#include <array>
#include <vector>

namespace Gloamrun {

// Hands the sprites that the camera sees to the renderer, from back to front. The view is cut into horizontal bands,
// which are sorted side by side and need no merging.
class SpriteSheetRenderSystem final : public EntitySystem {
public:
    const std::vector<QuadInstance>& Visible() const { return m_Quads.Instances; }

private:
    static constexpr int ScreenSliceCount = 4;

    // What decides when a sprite is drawn. Among equal depths the index does, so that they never flicker.
    struct SortKey {
        float Z = 0;
        int Index = 0;
    };

    void Update(World& world) override;
    void Cull(World& world, const Box& view);
    void SortBands();
    void JoinBands();

    // By the index of the entity among the drawable ones.
    std::vector<QuadInstance> m_Sprites;
    std::vector<uint8_t> m_BandOfSprite;
    std::array<std::vector<SortKey>, ScreenSliceCount> m_Bands;
    InstancedQuads m_Quads;
};

} // namespace Gloamrun
