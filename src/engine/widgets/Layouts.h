#pragma once

#include "engine/widgets/Alignment.h"
#include "engine/widgets/Widget.h"

namespace Engine {

// Places the active children of its object, leaving out those whose rectangle is free. Disabled, it leaves them where
// they are.
class Layout : public Widget {
public:
    void SetPadding(Insets padding);
    void SetAlignment(Alignment alignment) { SetAndRelayout(m_Align, alignment); }

protected:
    explicit Layout(Alignment alignment) : m_Align(alignment) {}

    std::vector<Rect*> Items() const;

    Insets m_Padding;
    Alignment m_Align;
};

// Lines the children up. Each keeps a fixed length or takes that of its content; those that stretch share what is left
// along the line, and fill it across.
class LineLayout : public Layout {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetAndRelayout(m_Spacing, spacing); }

    std::optional<float> ContentLength(int axis, float width) const override;
    void Arrange() override;

    FIELDS(m_Spacing, m_Padding, m_Align)

protected:
    LineLayout(int axis, Alignment alignment) : Layout(alignment), m_Axis(axis) {}

private:
    bool FollowsContent(const Rect& item, int axis) const;
    bool Stretches(const Rect& item, int axis) const;
    float WantedLength(const Rect& item, int axis, float width) const;
    float Gaps(size_t itemCount) const;
    std::vector<float> Lengths(std::span<Rect* const> items, int axis, float room, std::span<const float> widths) const;

    int m_Axis;
    float m_Spacing = 0;
};

// Left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(0, Alignment::Center) {}
};

// Top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(1, Alignment::Top) {}
};

// Cells of one size, row by row from the top left.
class Grid final : public Layout {
public:
    Grid() : Layout(Alignment::Top) {}

    Vec2 CellSize() const { return m_Cell; }
    void SetCellSize(Vec2 size) { SetAndRelayout(m_Cell, size); }
    // With 0, as many as fit.
    void SetColumns(int columns) { SetAndRelayout(m_Columns, columns); }

    std::optional<float> ContentLength(int axis, float width) const override;
    void Arrange() override;

    FIELDS(m_Cell, m_Spacing, m_Columns, m_Padding, m_Align)

private:
    Int2 CellCounts(int itemCount, float width) const;
    Vec2 BlockSize(Int2 counts) const;

    Vec2 m_Cell{100, 100};
    Vec2 m_Spacing{};
    int m_Columns = 0;
};

} // namespace Engine
