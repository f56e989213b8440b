/*
 * Turns quads into a list of draw calls in screen pixels. `Begin` must come first, as it sets the
 * bottom clip that the other methods read. `Add` works the material into paint and tint, has
 * `PlaceVisible` transform and cull the quads into `m_Placed`, and then gets a call to append them
 * to from `CallFor`. Masks become calls of their own, which no quad joins and no search goes past.
 */
#include "engine/gfx/QuadBatch.h"

#include "engine/gfx/Material.h"

#include <cassert>

namespace Engine {

namespace {

// These bound the search for a call to join.
constexpr size_t MaxCallsSearched = 12;
constexpr size_t MaxParts = 256;

bool Encloses(const Box& outer, const Box& inner)
{
    return Union(outer, inner) == outer;
}

bool LiesUnder(const QuadBatch::Call& call, const Box& area)
{
    const auto overlaps = [&area](const Box& part) { return part.Overlaps(area); };
    // A full list may lack the boxes of later quads, so the whole `Bounds` decide then. That can
    // prevent a join but never puts quads in the wrong order.
    return overlaps(call.Bounds) && (call.Parts.size() == MaxParts || std::ranges::any_of(call.Parts, overlaps));
}

} // namespace

void QuadBatch::Begin(Int2 screenSize)
{
    m_CallCount = 0;
    m_ToScreen = {};
    m_Clips.assign(1, Box{{0, 0}, screenSize});
    m_MaskCalls.clear();
}

void QuadBatch::Add(const Paint& paint, std::span<const Quad> quads, Color tint)
{
    // A material without a shader is worked into the quads, which can then share a call with any others.
    Paint resolved = paint;
    if (const Material* material = paint.Effect) {
        tint = tint * material->GetColor(Material::BaseColor);
        if (const Texture* texture = material->GetTexture(Material::MainTexture))
            resolved.Image = texture;
        if (!material->GetShader())
            resolved.Effect = nullptr;
    }

    const Box bounds = PlaceVisible(quads, tint);
    if (m_Placed.empty())
        return;
    Call& call = CallFor(resolved, bounds);
    call.Quads.insert(call.Quads.end(), m_Placed.begin(), m_Placed.end());
    call.Bounds = Union(call.Bounds, bounds);
    if (call.Parts.size() < MaxParts)
        call.Parts.push_back(bounds);
}

void QuadBatch::PushClip(const Box& area)
{
    const Box pixels = BoundsOf(area, m_ToScreen);
    const Vec2 min = glm::max(glm::round(pixels.Min), m_Clips.back().Min);
    const Vec2 max = glm::min(glm::round(pixels.Max), m_Clips.back().Max);
    // Areas that do not meet would give a reversed box. Pushing 120 to 150 inside 0 to 100 gives a
    // min of 120 and a max of 100, which becomes the empty 120 to 120.
    m_Clips.push_back({min, glm::max(min, max)});
}

void QuadBatch::PopClip()
{
    assert(m_Clips.size() > 1);
    m_Clips.pop_back();
}

void QuadBatch::PushMask(const Texture* texture, std::span<const Quad> shape)
{
    // Made even when no quad is visible, so that `PopMask` has its counterpart. The mask is not
    // yet counted, so an outermost one is written at depth 0 and what follows is drawn at depth 1.
    Call& call = NewCall({texture}, PlaceVisible(shape, Color::White()));
    call.Step = MaskStep::Write;
    call.Quads = m_Placed;
    // Kept as an index, since `m_Calls` may move when it grows.
    m_MaskCalls.push_back(m_CallCount - 1);
}

void QuadBatch::PopMask()
{
    assert(!m_MaskCalls.empty());
    // Copied for the same reason: `NewCall` could leave a reference dangling.
    const Box bounds = m_Calls[m_MaskCalls.back()].Bounds;
    Call& call = NewCall({}, bounds);
    call.Step = MaskStep::Erase;
    // Other clips may apply by now than when the mask was written. The screen's own clip lets the
    // quad erase all of it.
    call.Clip = m_Clips.front();
    call.Quads.push_back(Quad::From(bounds, WholeTexture, Color::White()));
    m_MaskCalls.pop_back();
}

// Fills `m_Placed` with the quads that reach into the clip, in screen pixels, and gives their bounds.
Box QuadBatch::PlaceVisible(std::span<const Quad> quads, Color tint)
{
    const bool tinted = tint != Color::White();
    m_Placed.clear();
    Box all;
    for (Quad quad : quads) {
        for (Vertex& corner : quad.Corners) {
            corner.Position = m_ToScreen.Point(corner.Position);
            if (tinted)
                corner.Tint = Pixel::From(corner.Tint.ToColor() * tint);
        }
        const Box bounds = quad.Bounds();
        if (!bounds.Overlaps(m_Clips.back()) || bounds.Min == bounds.Max)
            continue;
        // The first visible quad sets the box outright, so the default value cannot widen it.
        all = m_Placed.empty() ? bounds : Union(all, bounds);
        m_Placed.push_back(quad);
    }
    return all;
}

QuadBatch::Call& QuadBatch::CallFor(const Paint& paint, const Box& bounds)
{
    // A shader is told the bounds of what it draws, so it gets a call of its own.
    const size_t searched = paint.Effect ? 0 : std::min(m_CallCount, MaxCallsSearched);
    const Box& clip = m_Clips.back();
    for (size_t back = 1; back <= searched; ++back) {
        Call& call = m_Calls[m_CallCount - back];
        // What lies beyond a mask step was drawn under other masks.
        if (call.Step != MaskStep::None)
            break;
        // Comes before `LiesUnder`, as quads may join a call that they overlap: they are appended
        // and still end up on top. A different clip does no harm if the new quads lie wholly
        // inside both.
        if (call.Fill == paint && (call.Clip == clip || (Encloses(clip, bounds) && Encloses(call.Clip, bounds))))
            return call;
        if (LiesUnder(call, bounds))
            break;
    }
    return NewCall(paint, bounds);
}

QuadBatch::Call& QuadBatch::NewCall(const Paint& paint, const Box& bounds)
{
    if (m_CallCount == m_Calls.size())
        m_Calls.emplace_back();
    // May be a call from an earlier frame, so every field is set anew, while `clear` keeps the
    // memory of the lists. The reference holds until `m_Calls` grows again.
    Call& call = m_Calls[m_CallCount++];
    call.Fill = paint;
    call.Clip = m_Clips.back();
    call.MaskDepth = static_cast<int>(m_MaskCalls.size());
    call.Step = MaskStep::None;
    call.ToScreen = m_ToScreen;
    call.Bounds = bounds;
    call.Parts.clear();
    call.Quads.clear();
    return call;
}

} // namespace Engine
