#pragma once

#include "engine/gfx/Quad.h"

#include <functional>
#include <span>
#include <vector>

namespace Engine {

class QuadBatch;

// Where something lies in the painter's order: lower layers first, within a layer larger z first, at equal z the
// lower order first, and then in the order of adding.
struct Depth {
    static constexpr int WorldLayer = 0;
    static constexpr int ScreenLayer = 1;

    float Z = 0;
    int Order = 0;
    int Layer = WorldLayer;
};

// Everything that one frame shows, gathered in any order and then sorted back to front.
class DrawList {
public:
    // Starts a frame in which the screen shows this part of the world.
    void Begin(const Box& view, Int2 screenSize);

    const Box& View() const { return m_View; }
    const Affine& WorldToScreen() const { return m_WorldToScreen; }

    // Quads in world units; those out of view are dropped.
    void Add(Depth depth, const Paint& paint, std::span<const Quad> quads);
    void Add(Depth depth, const Paint& paint, const Quad& quad) { Add(depth, paint, {&quad, 1}); }

    // Something that orders its own quads, such as a canvas or a text. `draw` runs when its turn comes, later in this
    // frame, with the batch's transform set to `WorldToScreen`.
    void Add(Depth depth, std::function<void(QuadBatch&)> draw);

    void SortInto(QuadBatch& batch);

private:
    struct Entry {
        Depth Place;
        Paint Fill;
        uint32_t First = 0; // Of the quads; without any, of the functions.
        uint32_t QuadCount = 0;
    };

    Box m_View;
    Affine m_WorldToScreen;
    std::vector<Entry> m_Entries;
    std::vector<Quad> m_Quads;
    std::vector<std::function<void(QuadBatch&)>> m_Functions;
};

} // namespace Engine
