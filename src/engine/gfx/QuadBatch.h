#pragma once

#include "engine/gfx/Quad.h"

#include <span>
#include <vector>

namespace Engine {

// Collects a frame's quads, later ones over earlier ones, into few draw calls: quads join an earlier call of the same
// paint whenever nothing that was added in between lies under them. Needs no graphics device.
class QuadBatch {
public:
    enum class MaskStep { None, Write, Erase };

    // One draw call, in screen pixels.
    struct Call {
        Paint Fill;
        Box Clip;
        int MaskDepth = 0;
        MaskStep Step = MaskStep::None;
        Affine ToScreen; // The space that a material's parameters are given in.
        Box Bounds;
        std::vector<Box> Parts; // Finer than `Bounds`, while there are few.
        std::vector<Quad> Quads;
    };

    // Forgets everything and starts a frame of this many pixels.
    void Begin(Int2 screenSize);

    // How the quads, clips and masks that follow map to screen pixels (origin at the bottom left). A material's
    // positions, such as the centre of a spotlight, are in this space too.
    void SetTransform(const Affine& toScreen) { m_ToScreen = toScreen; }
    const Affine& Transform() const { return m_ToScreen; }

    void Add(const Paint& paint, std::span<const Quad> quads, Color tint = Color::White());
    void Add(const Paint& paint, const Quad& quad) { Add(paint, {&quad, 1}); }

    // Until popped, shows only what lies inside the rectangle and inside all that were pushed before.
    void PushClip(const Box& area);
    void PopClip();

    // Until popped, shows only what lies on the shape's opaque pixels, or off them for a paint with `OutsideMask`.
    // The shape itself is not shown. Masks nest.
    void PushMask(const Texture* texture, std::span<const Quad> shape);
    void PopMask();

    std::span<const Call> Calls() const { return {m_Calls.data(), m_CallCount}; }

private:
    Box PlaceVisible(std::span<const Quad> quads, Color tint);
    Call& CallFor(const Paint& paint, const Box& bounds);
    Call& NewCall(const Paint& paint, const Box& bounds);

    // Calls past the count keep their memory for later frames.
    std::vector<Call> m_Calls;
    size_t m_CallCount = 0;
    Affine m_ToScreen;
    std::vector<Box> m_Clips;
    std::vector<size_t> m_MaskCalls;
    std::vector<Quad> m_Placed;
};

} // namespace Engine
