#include "engine/widgets/Layouts.h"

#include "engine/data/Fields.h"

#include <numeric>

namespace Engine {

REGISTER_TYPES(Row, Column, Grid);

namespace {

float Sum(std::span<const float> lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

} // namespace

void Layout::SetPadding(Insets padding)
{
    m_Padding = padding;
    GetRect().InvalidateLayout();
}

std::vector<Rect*> Layout::Items() const
{
    std::vector<Rect*> items;
    for (SceneObject* child : Object().Children()) {
        if (child->IsActiveSelf() && !child->IsDoomed() && !Rect::Of(*child).IsFree())
            items.push_back(&Rect::Of(*child));
    }
    return items;
}

bool LineLayout::FollowsContent(const Rect& item, int axis) const
{
    return item.IsAuto(axis) || (axis == m_Axis && !item.IsPlacementGiven() && item.ShareOfParent(axis) > 0);
}

bool LineLayout::Stretches(const Rect& item, int axis) const
{
    return item.ShareOfParent(axis) > 0 && !FollowsContent(item, axis);
}

float LineLayout::WantedLength(const Rect& item, int axis, float width) const
{
    if (FollowsContent(item, axis))
        return item.PreferredLength(axis, width);
    const float length = Stretches(item, axis) ? item.ContentLength(axis, width).value_or(0) : item.SizeDelta()[axis];
    return std::max(length, item.MinSize()[axis]);
}

float LineLayout::Gaps(size_t itemCount) const
{
    return itemCount > 1 ? m_Spacing * static_cast<float>(itemCount - 1) : 0;
}

// The lengths of the items on an axis with so much room. Heights need the widths.
std::vector<float> LineLayout::Lengths(std::span<Rect* const> items, int axis, float room,
                                       std::span<const float> widths) const
{
    std::vector<float> lengths;
    float shares = 0;
    float contentLength = 0;
    for (const Rect* item : items) {
        const bool stretches = Stretches(*item, axis);
        lengths.push_back(stretches ? 0 : WantedLength(*item, axis, axis == 0 ? 0 : widths[lengths.size()]));
        shares += stretches ? item->ShareOfParent(axis) : 0;
        contentLength += FollowsContent(*item, axis) ? lengths.back() : 0;
    }

    const float spare = room - Gaps(items.size()) - Sum(lengths);
    for (size_t index = 0; index < items.size(); ++index) {
        const Rect& item = *items[index];
        float& length = lengths[index];
        if (Stretches(item, axis) && axis == m_Axis)
            length = spare * item.ShareOfParent(axis) / shares;
        else if (Stretches(item, axis))
            length = room * item.ShareOfParent(axis) + item.SizeDelta()[axis];
        else if (axis == 0 && FollowsContent(item, axis) && length > 0)
            // Content that is too wide gives way, so that its text wraps or shrinks.
            length = std::min(length, axis == m_Axis ? length + spare * length / contentLength : room);
        length = std::max(length, item.MinSize()[axis]);
    }
    return lengths;
}

std::optional<float> LineLayout::ContentLength(int axis, float width) const
{
    const std::vector<Rect*> items = Items();
    const std::vector<float> widths =
        axis == 0 ? std::vector<float>(items.size()) : Lengths(items, 0, width - m_Padding.Total().x, {});
    float length = axis == m_Axis ? Gaps(items.size()) : 0;
    for (size_t index = 0; index < items.size(); ++index) {
        const float wanted = WantedLength(*items[index], axis, widths[index]);
        length = axis == m_Axis ? length + wanted : std::max(length, wanted);
    }
    return length + m_Padding.Total()[axis];
}

void LineLayout::Arrange()
{
    const std::vector<Rect*> items = Items();
    const Box inner = m_Padding.Inside(GetRect().Area());
    const std::vector<float> widths = Lengths(items, 0, inner.Size().x, {});
    const std::vector<float> heights = Lengths(items, 1, inner.Size().y, widths);
    const float total = Sum(m_Axis == 0 ? widths : heights) + Gaps(items.size());
    const float lineStart = inner.Min[m_Axis] + (inner.Size()[m_Axis] - total) * PointOf(m_Align)[m_Axis];

    float passed = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        const Vec2 size{widths[index], heights[index]};
        Vec2 corner = inner.Min + (inner.Size() - size) * PointOf(m_Align);
        corner[m_Axis] = lineStart + (m_Axis == 0 ? passed : total - passed - size.y);
        items[index]->Assign({corner, corner + size});
        passed += size[m_Axis] + m_Spacing;
    }
}

Int2 Grid::CellCounts(int itemCount, float width) const
{
    constexpr float Tolerance = 0.01f;
    const float room = width - m_Padding.Total().x + m_Spacing.x + Tolerance;
    const int columns =
        m_Columns > 0 ? m_Columns : std::max(1, FloorToInt(room / std::max(1.0f, m_Cell.x + m_Spacing.x)));
    return {columns, (itemCount + columns - 1) / columns};
}

Vec2 Grid::BlockSize(Int2 counts) const
{
    return glm::max(Vec2(counts) * (m_Cell + m_Spacing) - m_Spacing, 0.0f);
}

std::optional<float> Grid::ContentLength(int axis, float width) const
{
    const int itemCount = static_cast<int>(Items().size());
    const Int2 counts = axis == 0 ? Int2{m_Columns > 0 ? m_Columns : itemCount, 1} : CellCounts(itemCount, width);
    return (BlockSize(counts) + m_Padding.Total())[axis];
}

void Grid::Arrange()
{
    const std::vector<Rect*> items = Items();
    const int itemCount = static_cast<int>(items.size());
    const Box inner = m_Padding.Inside(GetRect().Area());
    const Int2 counts = CellCounts(itemCount, GetRect().Size().x);
    const Vec2 blockCorner = inner.Min + (inner.Size() - BlockSize(counts)) * PointOf(m_Align);
    for (int index = 0; index < itemCount; ++index) {
        const Vec2 cell(index % counts.x, counts.y - 1 - index / counts.x);
        const Vec2 corner = blockCorner + cell * (m_Cell + m_Spacing);
        items[index]->Assign({corner, corner + m_Cell});
    }
}

} // namespace Engine
