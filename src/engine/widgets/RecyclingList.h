#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scroller.h"

namespace Engine {

class RecyclingList;

// The script at the root of a list's cell template. One cell shows many items in its life.
class ListCell : public Component {
public:
    int Index() const { return m_Index; }
    RecyclingList& List() const { return *m_List; }

    // Once, when the list has made it.
    virtual void Initialize() {}
    // From 0 as it leaves at the start of the view, over 0.5 in the middle, to 1 as it leaves at the end.
    virtual void UpdatePosition(float /*position*/) {}

private:
    friend RecyclingList;

    Handle<RecyclingList> m_List;
    int m_Index = -1;
};

template <class Item>
class ListCellOf : public ListCell {
public:
    virtual void UpdateContent(const Item& item) = 0;
};

// Shows any number of items with only as many cells as are in view. It is moved by the `ScrollView` or the `Scroller`
// of its object; with the latter, whose cell size it takes, the cells are its own children.
class RecyclingList : public Widget {
public:
    Asset<Template> CellPrefab;
    float CellSize = 100;
    float Spacing = 0;

    int Count() const { return m_Count; }
    // Brings the item to the start of the view, or as near as it can get.
    void JumpTo(int index);
    // Fills the cells in view again.
    void ReLayout();

    // The cell that shows the item, or null while it is out of view.
    ListCell* CellAt(int index) const;

    FIELDS(CellPrefab, CellSize, Spacing)

protected:
    void SetCount(int count);

    // Once, before the first cell is made.
    virtual void Initialize() {}
    virtual void FillCell(ListCell& cell, int index) = 0;

    void OnLateUpdate() override { ShowVisibleCells(); }

private:
    // The view along its axis, counted from the start of the first item.
    struct Window {
        int Axis = 0;
        float Start = 0;
        float Length = 0;
        float Stride = 0;

        bool operator==(const Window&) const = default;
    };

    Window CurrentWindow() const;
    void ShowVisibleCells();
    ListCell& TakeCell();
    void PlaceCell(ListCell& cell, const Window& window) const;

    int m_Count = 0;
    std::vector<Handle<ListCell>> m_Cells;
    std::optional<Window> m_Shown;
    bool m_IsInitialized = false;
};

// The base of a game's list: derive from it, register the class, and give it a cell with a `ListCellOf<Item>`.
template <class Item>
class ListOf : public RecyclingList {
public:
    const std::vector<Item>& Items() const { return m_Items; }

    void UpdateData(std::vector<Item> items)
    {
        m_Items = std::move(items);
        SetCount(static_cast<int>(m_Items.size()));
    }

private:
    void FillCell(ListCell& cell, int index) override
    {
        dynamic_cast<ListCellOf<Item>&>(cell).UpdateContent(m_Items[index]);
    }

    std::vector<Item> m_Items;
};

} // namespace Engine
