/*
 * Turns anchors, size deltas and assigned sizes into a size and an origin, and lets
 * content-dependent layouts catch up later. Changes to the placement end in Refresh, which works
 * out the rectangle at once and goes on to the children while areas change. InvalidateLayout marks
 * the way up to the topmost rectangle and notes that one in a shared list, which RebuildAllLayouts
 * empties; Arrange then works down through the marked ones. A size assigned by a layout takes the
 * place of the anchors' until it is reset.
 */
#include "engine/widgets/Rect.h"

#include "engine/data/Fields.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Quad.h"
#include "engine/widgets/Widget.h"

#include <utility>

namespace Engine {

REGISTER_TYPES(Rect);

namespace {

int64_t g_LayoutCount = 0;

// The topmost rectangles of the trees in which something awaits its layout.
std::vector<Handle<Rect>>& StaleRoots()
{
    static auto& roots = *new std::vector<Handle<Rect>>;
    return roots;
}

// Looks through objects that have no rectangle.
template <class Visit>
void ForEachChildRect(const SceneObject& object, const Visit& visit)
{
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (Rect* rect = object.Child(index).Get<Rect>())
            visit(*rect);
        else
            ForEachChildRect(object.Child(index), visit);
    }
}

// An empty result stays apart from a length of 0: PreferredLength falls back on the native size
// for the former alone.
void KeepLonger(std::optional<float>& longest, std::optional<float> length)
{
    if (length)
        longest = std::max(longest.value_or(0), *length);
}

} // namespace

Rect* Rect::Parent() const
{
    return Object().Parent() ? Object().Parent()->GetInParents<Rect>() : nullptr;
}

void Rect::SetAnchors(Vec2 min, Vec2 max)
{
    m_At.AnchorMin = min;
    m_At.AnchorMax = max;
    m_At.IsGiven = true;
    m_AssignedSize.reset();
    OnPlacementChanged();
}

void Rect::SetPivot(Vec2 pivot)
{
    if (std::exchange(m_At.Pivot, pivot) != pivot)
        OnPlacementChanged();
}

void Rect::SetSizeDelta(Vec2 delta)
{
    if (std::exchange(m_At.SizeDelta, delta) == delta)
        return;
    // Where the anchors coincide the delta is the length itself, so it replaces the assigned one;
    // a stretched axis keeps what the layout gave.
    for (const int axis : {0, 1}) {
        if (m_AssignedSize && ShareOfParent(axis) == 0)
            (*m_AssignedSize)[axis] = delta[axis];
    }
    OnPlacementChanged();
}

void Rect::SetOffsets(Vec2 min, Vec2 max)
{
    SetAnchoredPosition(min + (max - min) * Pivot());
    SetSizeDelta(max - min);
}

void Rect::SetSize(Vec2 size)
{
    SetWidth(size.x);
    SetHeight(size.y);
}

void Rect::SetLength(int axis, float length)
{
    if (ShareOfParent(axis) == 0 && !IsAuto(axis) && m_At.SizeDelta[axis] == length)
        return;
    // The anchors meet at the pivot's share between them, say 0.5 for anchors 0 and 1. Refresh
    // mixes them by the same share, so the origin they give doesn't move.
    m_At.AnchorMin[axis] = m_At.AnchorMax[axis] = Lerp(m_At.AnchorMin[axis], m_At.AnchorMax[axis], m_At.Pivot[axis]);
    m_At.SizeDelta[axis] = length;
    m_At.IsAuto[axis] = false;
    if (m_AssignedSize)
        (*m_AssignedSize)[axis] = length;
    OnPlacementChanged();
}

void Rect::Place(std::string_view shorthand)
{
    const std::optional<Placement> placement = Placement::Parse(shorthand);
    if (!placement)
        throw std::invalid_argument(fmt::format("\"{}\" is no placement", shorthand));
    m_At = *placement;
    m_AssignedSize.reset();
    TakePosition();
    OnPlacementChanged();
}

void Rect::SetMinSize(Vec2 size)
{
    if (std::exchange(m_Min, size) != size)
        OnPlacementChanged();
}

void Rect::SetFree(bool isFree)
{
    m_Free = isFree;
    InvalidateLayout();
}

std::array<Vec2, 4> Rect::WorldCorners() const
{
    const Box area = Area();
    const Affine& toWorld = Object().LocalToWorld();
    return {toWorld.Point(area.Min), toWorld.Point({area.Min.x, area.Max.y}), toWorld.Point(area.Max),
            toWorld.Point({area.Max.x, area.Min.y})};
}

Box Rect::ScreenBounds() const
{
    const Box world = BoundsOf(Area(), Object().LocalToWorld());
    return {Camera::Main().WorldToScreen(world.Min), Camera::Main().WorldToScreen(world.Max)};
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const
{
    return Object().LocalToWorld().Inverse().Point(Camera::Main().ScreenToWorld(screenPoint));
}

void Rect::OnLoaded()
{
    TakePosition();
    if (const std::optional<Vec2> pivot = std::exchange(m_Pivot, std::nullopt)) {
        // Shifts the position so that OffsetMin stays: with a delta of 100 and a pivot going from
        // 0.5 to 0, the position goes from 0 to -50 and the corner remains at -50.
        SetAnchoredPosition(AnchoredPosition() + (*pivot - Pivot()) * SizeDelta());
        m_At.Pivot = *pivot;
    }
    OnPlacementChanged();
}

void Rect::TakePosition()
{
    if (const std::optional<Vec2> position = std::exchange(m_At.Position, std::nullopt))
        SetAnchoredPosition(*position);
}

void Rect::OnParentChanged()
{
    m_AssignedSize.reset();
    OnPlacementChanged();
}

void Rect::OnPlacementChanged()
{
    Refresh();
    InvalidateLayout();
}

// Works out the size and the origin, and those of the children that follow them.
void Rect::Refresh()
{
    const Rect* parent = Parent();
    const Box outer = parent ? parent->Area() : Box{};
    if (m_AssignedSize) {
        m_Size = *m_AssignedSize;
        Object().SetOrigin({outer.Min.x, outer.Max.y});
    } else {
        m_Size = glm::max(outer.Size() * (AnchorMax() - AnchorMin()) + SizeDelta(), m_Min);
        Object().SetOrigin(outer.Min + outer.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot()));
    }
    // An unchanged area ends the descent, since nothing that the children take from it has
    // changed.
    if (std::exchange(m_AreaForChildren, Area()) == Area())
        return;
    InvalidateLayout();
    ForEachChildRect(Object(), [](Rect& child) { child.Refresh(); });
}

void Rect::Assign(const Box& area)
{
    AssignSize(area.Size());
    Object().SetLocalPosition(area.Min + area.Size() * Pivot());
}

void Rect::AssignSize(Vec2 size)
{
    if (std::exchange(m_AssignedSize, size) != size)
        Refresh();
}

void Rect::InvalidateLayout()
{
    Rect* top = this;
    // Marks the whole way up, because Arrange starts at the top and turns back at a rectangle that
    // isn't stale.
    for (Rect* rect = this; rect; rect = rect->Parent()) {
        rect->m_IsLayoutStale = true;
        top = rect;
    }
    if (std::ranges::find(StaleRoots(), Handle(top)) == StaleRoots().end())
        StaleRoots().emplace_back(top);
}

void Rect::RebuildLayout()
{
    Rect* top = this;
    while (Rect* parent = top->Parent())
        top = parent;
    top->Arrange();
}

void Rect::RebuildAllLayouts()
{
    // Takes the list away first, because laying out can add roots; those wait for the next call. A
    // handle may have lost its rectangle by now.
    for (const Handle<Rect>& root : std::exchange(StaleRoots(), {})) {
        if (root)
            root->RebuildLayout();
    }
}

int64_t Rect::LayoutCount()
{
    return g_LayoutCount;
}

// What its own text or layout needs; without either, what the children need that stretch along with it.
std::optional<float> Rect::ContentLength(int axis, float width) const
{
    std::optional<float> length;
    Widget::ForEachOn(Object(), [&](const Widget& widget) { KeepLonger(length, widget.ContentLength(axis, width)); });
    if (length)
        return length;
    ForEachChildRect(Object(), [&](const Rect& child) {
        if (!child.Object().IsActiveSelf() || child.IsFree() || child.ShareOfParent(axis) != 1)
            return;
        // A child 20 narrower than this one is measured at 280 for a width of 300. If it then
        // needs a height of 60 and has a height delta of -10, this one needs 70.
        const float childWidth = width * child.ShareOfParent(0) + child.SizeDelta().x;
        if (const std::optional<float> inner = child.ContentLength(axis, childWidth))
            KeepLonger(length, std::max(*inner, child.m_Min[axis]) - child.SizeDelta()[axis]);
    });
    return length;
}

float Rect::PreferredLength(int axis, float width) const
{
    std::optional<float> length = ContentLength(axis, width);
    if (!length)
        Widget::ForEachOn(Object(), [&](const Widget& widget) { KeepLonger(length, widget.NativeSize()[axis]); });
    // The limit comes last and so wins over the minimum: 30 of content with a minimum of 50 and a
    // maximum of 40 gives 40.
    const float atLeastMin = std::max(length.value_or(0), m_Min[axis]);
    return m_Max[axis] > 0 ? std::min(atLeastMin, m_Max[axis]) : atLeastMin;
}

void Rect::FitContent()
{
    // The width goes first: Refresh puts it in m_Size, and the height is then measured at that
    // width.
    for (const int axis : {0, 1}) {
        if (IsAuto(axis)) {
            m_At.SizeDelta[axis] = PreferredLength(axis, m_Size.x);
            Refresh();
        }
    }
}

void Rect::Arrange()
{
    // An inactive one stays stale, and OnEnabled marks the way up from it again.
    if (!m_IsLayoutStale || !Object().IsActive())
        return;
    ++g_LayoutCount;
    // Works from the outside in: its own size, then what its widgets arrange, then the children,
    // which build on both.
    if (!m_AssignedSize)
        FitContent();
    Widget::ForEachOn(Object(), [](Widget& widget) { widget.Arrange(); });
    ForEachChildRect(Object(), [](Rect& child) { child.Arrange(); });
    // Cleared last, as a Refresh along the way sets it again.
    m_IsLayoutStale = false;
}

} // namespace Engine
