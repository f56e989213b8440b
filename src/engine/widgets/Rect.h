#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Placement.h"

namespace Engine {

// The rectangle of a widget, y up, held by anchors in the nearest rectangle above it. The object's position is that
// of its pivot.
class Rect final : public Component {
public:
    // An object without one gets one that fills its parent's.
    static Rect& Of(SceneObject& object) { return object.GetOrAdd<Rect>(); }
    Rect* Parent() const;

    // Changing the anchors or the pivot keeps the values of the anchored position and the size delta.
    Vec2 AnchorMin() const { return m_At.AnchorMin; }
    Vec2 AnchorMax() const { return m_At.AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_At.Pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return Object().Offset(); }
    void SetAnchoredPosition(Vec2 position) { Object().SetOffset(position); }
    Vec2 SizeDelta() const { return m_At.SizeDelta; }
    void SetSizeDelta(Vec2 delta);

    // From the lower left anchor to that corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    // Setting a length makes it a fixed one, whatever it followed before.
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }

    // Takes the shorthand of templates, such as "top 0 -40 * 100". Throws for a malformed one.
    void Place(std::string_view shorthand);

    // The least that an automatic length or a layout gives it.
    Vec2 MinSize() const { return m_Min; }
    void SetMinSize(Vec2 size);

    // Whether the layout of its parent passes it over.
    bool IsFree() const { return m_Free; }
    void SetFree(bool isFree);

    // In the object's own space.
    Box Area() const { return {-Pivot() * m_Size, (1.0f - Pivot()) * m_Size}; }
    // Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    Box ScreenBounds() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    // Layouts and automatic lengths catch up before a frame is drawn; this has them do it now.
    void RebuildLayout();
    void InvalidateLayout();
    static void RebuildAllLayouts();
    // How many rectangles were laid out so far. An unchanged screen adds none.
    static int64_t LayoutCount();

    // For layouts. Axis 0 is the width; a height is asked for at a width.
    bool IsAuto(int axis) const { return m_At.IsAuto[axis]; }
    bool IsPlacementGiven() const { return m_At.IsGiven; }
    float ShareOfParent(int axis) const { return m_At.AnchorMax[axis] - m_At.AnchorMin[axis]; }
    std::optional<float> ContentLength(int axis, float width) const;
    float PreferredLength(int axis, float width) const;
    // Puts it on an area of its parent's space, with the anchored position counted from the parent's top left corner.
    void Assign(const Box& area);
    // Gives it a size and leaves its position alone.
    void AssignSize(Vec2 size);

    void OnLoaded();
    FIELDS(m_At, m_Pivot, m_Min, m_Max, m_Free)

private:
    void OnCreated() override { Refresh(); }
    void OnEnabled() override { InvalidateLayout(); }
    void OnDisabled() override { InvalidateLayout(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override { InvalidateLayout(); }

    void SetLength(int axis, float length);
    void TakePosition();
    void OnPlacementChanged();
    void Refresh();
    void FitContent();
    void Arrange();

    Placement m_At;
    std::optional<Vec2> m_Pivot; // In data: turns and scales about this point, where the shorthand has put it.
    Vec2 m_Min{};
    Vec2 m_Max{}; // For automatic lengths; 0 is no limit.
    bool m_Free = false;

    Vec2 m_Size{};
    Box m_AreaForChildren;
    std::optional<Vec2> m_AssignedSize;
    bool m_IsLayoutStale = true;
};

} // namespace Engine
