/*
 * Gathers a frame's quads and drawing functions, then hands them to a batch from back to front.
 * `Begin` has to come first, since `Add` drops quads by its view, and `SortInto` ends the frame.
 */
#include "engine/gfx/DrawList.h"

#include "engine/gfx/QuadBatch.h"

#include <tuple>

namespace Engine {

namespace {

// A z that is not a number would break the sort for everything else.
Depth Sortable(Depth depth)
{
    if (std::isnan(depth.Z))
        depth.Z = 0;
    return depth;
}

} // namespace

void DrawList::Begin(const Box& view, Int2 screenSize)
{
    const Vec2 pixelsPerUnit = Vec2(screenSize) / view.Size();
    m_View = view;
    // A view from -10 to 10 on 800 pixels gives 40 pixels per unit and an offset of 400, so -10
    // lands on 0 and 10 on 800.
    m_WorldToScreen = Affine::From(-view.Min * pixelsPerUnit, 0, pixelsPerUnit);
    m_Entries.clear();
    m_Quads.clear();
    m_Functions.clear();
}

void DrawList::Add(Depth depth, const Paint& paint, std::span<const Quad> quads)
{
    const auto first = static_cast<uint32_t>(m_Quads.size());
    for (const Quad& quad : quads) {
        if (quad.Bounds().Overlaps(m_View))
            m_Quads.push_back(quad);
    }
    // With no quad left there must be no entry, since a count of 0 marks a drawing function.
    if (const auto count = static_cast<uint32_t>(m_Quads.size() - first))
        m_Entries.push_back({Sortable(depth), paint, first, count});
}

void DrawList::Add(Depth depth, std::function<void(QuadBatch&)> draw)
{
    m_Entries.push_back({Sortable(depth), {}, static_cast<uint32_t>(m_Functions.size()), 0});
    m_Functions.push_back(std::move(draw));
}

void DrawList::SortInto(QuadBatch& batch)
{
    std::stable_sort(m_Entries.begin(), m_Entries.end(), [](const Entry& a, const Entry& b) {
        // Z is compared the other way round, so larger z comes first. The stable sort keeps the
        // order of adding among equals.
        return std::tie(a.Place.Layer, b.Place.Z, a.Place.Order) < std::tie(b.Place.Layer, a.Place.Z, b.Place.Order);
    });
    for (const Entry& entry : m_Entries) {
        // Set anew for each entry, as a drawing function may have changed it.
        batch.SetTransform(m_WorldToScreen);
        if (entry.QuadCount > 0)
            batch.Add(entry.Fill, std::span(m_Quads).subspan(entry.First, entry.QuadCount));
        else
            m_Functions[entry.First](batch);
    }
    m_Functions.clear();
}

} // namespace Engine
