/*
 * Keeps a pool of cells and lends them to the items that come into view. SetCount sizes the
 * scrolled content and frees the cells; ShowVisibleCells, run after that, after a jump and in each
 * late update, frees cells outside the view, then takes, fills and places those it lacks.
 * CurrentWindow gives both the same measures, whether a ScrollView or a Scroller does the moving.
 */
#include "engine/widgets/RecyclingList.h"

#include "engine/widgets/Layouts.h"

#include <utility>

namespace Engine {
namespace {

constexpr int Unused = -1;

// A cell that reaches no further than this into the view is not shown, so a page at rest has no neighbours.
constexpr float Sliver = 0.5f;

} // namespace

void RecyclingList::JumpTo(int index)
{
    if (ScrollView* view = Object().Get<ScrollView>())
        view->SetOffset(static_cast<float>(index) * CurrentWindow().Stride);
    else
        Object().Require<Scroller>().JumpTo(static_cast<float>(index));
    ShowVisibleCells();
}

void RecyclingList::ReLayout()
{
    SetCount(m_Count);
}

ListCell* RecyclingList::CellAt(int index) const
{
    const auto found = std::ranges::find(m_Cells, index, [](const Handle<ListCell>& cell) { return cell->m_Index; });
    return found == m_Cells.end() ? nullptr : found->Get();
}

void RecyclingList::SetCount(int count)
{
    m_Count = count;
    if (!std::exchange(m_IsInitialized, true))
        Initialize();
    if (ScrollView* view = Object().Get<ScrollView>()) {
        if (Layout* layout = view->Content->Object().Get<Layout>())
            layout->SetEnabled(false);
        // Three cells of 100 with a spacing of 10 make 320. With no items the formula gives -10,
        // hence the floor of 0.
        const float length = std::max(0.0f, static_cast<float>(count) * (CellSize + Spacing) - Spacing);
        view->Axis() == 0 ? view->Content->SetWidth(length) : view->Content->SetHeight(length);
        // Clamps the offset again, as a shorter list may end before it.
        view->SetOffset(view->Offset());
    } else {
        GetRect().RebuildLayout();
        Object().Require<Scroller>().SetTotalCount(count);
    }
    for (const Handle<ListCell>& cell : m_Cells)
        cell->m_Index = Unused;
    // Without this an unmoved window would return early and leave the cells freed above unfilled.
    m_Shown.reset();
    ShowVisibleCells();
}

RecyclingList::Window RecyclingList::CurrentWindow() const
{
    if (const ScrollView* view = Object().Get<ScrollView>())
        return {view->Axis(), view->Offset(), view->ViewportLength(), std::max(1.0f, CellSize + Spacing)};
    const Scroller& scroller = Object().Require<Scroller>();
    return {scroller.Axis(), scroller.Position() * scroller.ItemLength(), GetRect().Size()[scroller.Axis()],
            scroller.ItemLength()};
}

void RecyclingList::ShowVisibleCells()
{
    const Window window = CurrentWindow();
    if (std::exchange(m_Shown, window) == window)
        return;
    // A view of 300 that starts at 100 with a stride of 100 shows items 1 to 3: 399.5 / 100 rounds
    // down to 3, where 400 would bring in item 4. An empty list gives a last of -1 and no rounds.
    const int first = std::max(0, FloorToInt((window.Start + Sliver) / window.Stride));
    const int last = std::min(m_Count - 1, FloorToInt((window.Start + window.Length - Sliver) / window.Stride));
    for (const Handle<ListCell>& cell : m_Cells) {
        if (cell->m_Index < first || cell->m_Index > last)
            cell->m_Index = Unused;
    }
    // Checks m_Count in each round, since FillCell could change it through SetCount.
    for (int index = first; index <= last && index < m_Count; ++index) {
        ListCell* cell = CellAt(index);
        if (!cell) {
            cell = &TakeCell();
            cell->m_Index = index;
            FillCell(*cell, index);
        }
        PlaceCell(*cell, window);
    }
    // Switched off only now, so a cell that is freed and taken in the same pass stays active.
    for (const Handle<ListCell>& cell : m_Cells)
        cell->Object().SetActive(cell->m_Index != Unused);
}

ListCell& RecyclingList::TakeCell()
{
    if (ListCell* unused = CellAt(Unused)) {
        unused->Object().SetActive(true);
        return *unused;
    }
    const ScrollView* view = Object().Get<ScrollView>();
    ListCell& cell = CellPrefab->Instantiate(view ? &view->Content->Object() : &Object()).Require<ListCell>();
    // Set before Initialize, so that List() works there.
    cell.m_List = this;
    m_Cells.emplace_back(cell);
    cell.Initialize();
    return cell;
}

void RecyclingList::PlaceCell(ListCell& cell, const Window& window) const
{
    const float start = static_cast<float>(cell.m_Index) * window.Stride;
    // The content of a scroll view moves by itself.
    const float offset = cell.Object().Parent() == &Object() ? start - window.Start : start;
    const float length = window.Stride - Spacing;
    Rect& rect = Rect::Of(cell.Object());
    const Vec2 anchorMax = window.Axis == 0 ? Vec2{0, 1} : Vec2{1, 1};
    const Vec2 anchorMin = window.Axis == 0 ? Vec2{0, 0} : Vec2{0, 1};
    if (rect.AnchorMin() != anchorMin || rect.AnchorMax() != anchorMax)
        rect.Place(window.Axis == 0 ? "left 0 *" : "top * 0");
    rect.SetSizeDelta(window.Axis == 0 ? Vec2{length, 0} : Vec2{0, length});
    // Item 2 with a stride of 110 and a spacing of 10 spans 220 to 320 below the top of a vertical
    // content. Its lower left corner is at -320, and a pivot of 0.5 puts the position at -270.
    const Vec2 corner = window.Axis == 0 ? Vec2{offset, 0} : Vec2{0, -offset - length};
    rect.SetAnchoredPosition(corner + rect.SizeDelta() * rect.Pivot());
    cell.UpdatePosition((start - window.Start + window.Stride) / (window.Length + window.Stride));
}

} // namespace Engine
