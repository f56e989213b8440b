/*
 * Draws canvases as trees of objects and finds the objects under a point. In the input and layout
 * phases the outermost screen canvases are first fitted to the window and the camera. `Draw` then
 * queues a walk by `DrawTree`, and `Raycast` walks the same tree with `HitSearch`. Both begin with
 * the group effects from above the canvas, and leave out nested canvases that have an order, since
 * those are drawn and searched on their own.
 */
#include "engine/widgets/Canvas.h"

#include "engine/data/Fields.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/host/Screen.h"
#include "engine/input/Pointers.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/WidgetGroup.h"

namespace Engine {

REGISTER_TYPES(Canvas, Mask);

namespace {

// Exists only so that its initializer adds the two callbacks before the frame loop runs.
[[maybe_unused]] const bool s_IsInFrameLoop = [] {
    FrameLoop::On(FramePhase::Input).Add(Forever, [] {
        Canvas::FitAllToScreen();
        Pointers::Dispatch();
    });
    FrameLoop::On(FramePhase::Layout).Add(Forever, [] {
        // The canvas sizes must be set first, as the layouts below are worked out from them.
        Canvas::FitAllToScreen();
        Rect::RebuildAllLayouts();
    });
    return true;
}();

std::vector<Handle<Canvas>>& Canvases()
{
    // Made on first use and never destroyed, so it does not depend on the order in which static
    // objects are set up or torn down.
    static auto& canvases = *new std::vector<Handle<Canvas>>;
    return canvases;
}

template <class T>
T* GetEnabled(const SceneObject& object)
{
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// Whether a child is drawn and hit as part of its parent's canvas.
bool BelongsToParent(const SceneObject& child)
{
    if (!child.IsActiveSelf())
        return false;
    const Canvas* canvas = child.Get<Canvas>();
    // This tests whether an order is present, not its value: an order of 0 also sets a nested
    // canvas apart.
    return !canvas || (canvas->IsEnabled() && !canvas->Order);
}

WidgetGroup::Effect WithOwnGroup(const SceneObject& object, const WidgetGroup::Effect& inherited)
{
    const WidgetGroup* group = GetEnabled<WidgetGroup>(object);
    return group ? group->Below(inherited) : inherited;
}

Affine LocalPlacement(const SceneObject& object)
{
    return Affine::From(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

// Not by way of the world, where rounding would make text tremble while the camera moves.
Affine PlacementIn(const SceneObject& root, const SceneObject& object)
{
    // The root's own placement is left out, so the result is in the root's units. `object` must be
    // the root or lie below it, or the climb would run past the topmost parent.
    return &object == &root ? Affine{} : PlacementIn(root, *object.Parent()) * LocalPlacement(object);
}

// Pictures go first, so that one object can be a frame with a caption.
void DrawGraphics(QuadBatch& batch, const SceneObject& object, const PaintState& state)
{
    for (const bool isImage : {true, false}) {
        Widget::ForEachOn(object, [&](Widget& widget) {
            Graphic* graphic = dynamic_cast<Graphic*>(&widget);
            if (graphic && isImage == (dynamic_cast<Image*>(graphic) != nullptr))
                graphic->Draw(batch, state);
        });
    }
}

void DrawTree(QuadBatch& batch, const SceneObject& object, PaintState state, WidgetGroup::Effect groups);

void DrawChildren(QuadBatch& batch, const SceneObject& object, const PaintState& state, WidgetGroup::Effect groups)
{
    for (const SceneObject* child : object.Children()) {
        if (!BelongsToParent(*child))
            continue;
        PaintState childState = state;
        childState.ToCanvas = state.ToCanvas * LocalPlacement(*child);
        DrawTree(batch, *child, childState, groups);
    }
}

void DrawMasked(QuadBatch& batch, const Mask& mask, PaintState state, WidgetGroup::Effect groups)
{
    if (mask.Shape == MaskShape::Rectangle) {
        batch.PushClip(BoundsOf(mask.GetRect().Area(), state.ToCanvas));
        DrawChildren(batch, mask.Object(), state, groups);
        batch.PopClip();
        return;
    }
    const Image* image = mask.Object().Get<Image>();
    if (const Sprite* sprite = image ? image->GetSprite().Get() : nullptr) {
        batch.PushMask(sprite->Image.get(), image->Quads(*sprite, state.ToCanvas, Color::White()));
    } else {
        // Without a sprite, the mask's whole rectangle takes its place as a single quad.
        const Quad whole = Quad::From(mask.GetRect().Area(), WholeTexture, Color::White(), state.ToCanvas);
        batch.PushMask(nullptr, {&whole, 1});
    }
    state.OutsideMask = mask.Shape == MaskShape::OutsideSprite;
    DrawChildren(batch, mask.Object(), state, groups);
    batch.PopMask();
}

void DrawTree(QuadBatch& batch, const SceneObject& object, PaintState state, WidgetGroup::Effect groups)
{
    groups = WithOwnGroup(object, groups);
    // Set rather than multiplied, because `groups` already includes the groups above. It comes
    // before the control's feedback, which would otherwise be overwritten.
    state.Tint.A = groups.Alpha;
    if (const Control* control = GetEnabled<Control>(object))
        control->ApplyFeedback(state);

    const Mask* mask = GetEnabled<Mask>(object);
    // The mask's own image is drawn before the mask is pushed, so it is not cut by it. At zero
    // alpha only this object's graphics are skipped; its children are still walked.
    if (groups.Alpha > 0 && (!mask || mask->ShowsImage))
        DrawGraphics(batch, object, state);
    if (mask)
        DrawMasked(batch, *mask, state, groups);
    else
        DrawChildren(batch, object, state, groups);
}

// Gathers the objects of one canvas that lie under a point, from back to front.
struct HitSearch {
    Vec2 WorldPoint;
    Depth Place;
    std::vector<RaycastHit>& Hits;

    bool IsOn(const Rect& rect) const
    {
        const Affine& toWorld = rect.Object().LocalToWorld();
        // An axis scaled to nothing leaves a transform without an inverse, so such a rectangle is
        // ruled out before `Inverse` is called.
        const bool isFlat = toWorld.AxisX == Vec2{} || toWorld.AxisY == Vec2{};
        return !isFlat && rect.Area().Contains(toWorld.Inverse().Point(WorldPoint));
    }

    // A control needs no graphic to be hit, but one that has a graphic goes by it.
    static bool IsTarget(const SceneObject& object, bool isMaskedOut)
    {
        const Graphic* graphic = object.Get<Graphic>();
        if (graphic && graphic->IsOutsideMask())
            isMaskedOut = !isMaskedOut;
        if (isMaskedOut)
            return false;
        // An image decides alone: if it is disabled or no raycast target, even an enabled control
        // on the same object is not hit.
        if (const Image* image = object.Get<Image>())
            return image->IsEnabled() && image->IsRaycastTarget();
        return GetEnabled<Control>(object) || (graphic && graphic->IsEnabled() && graphic->IsRaycastTarget());
    }

    void Visit(const SceneObject& object, WidgetGroup::Effect groups, bool isMaskedOut) const
    {
        groups = WithOwnGroup(object, groups);
        const Rect* rect = object.Get<Rect>();
        const bool isUnderPoint = rect && IsOn(*rect);
        // A miss does not end the search, since children may reach beyond their parent's
        // rectangle. Parents are added before their children, which gives the order from back to
        // front.
        if (isUnderPoint && groups.BlocksRaycasts && IsTarget(object, isMaskedOut))
            Hits.push_back({rect->Object(), Place, true});

        if (const Mask* mask = GetEnabled<Mask>(object)) {
            if (mask->Shape == MaskShape::Rectangle && !isUnderPoint)
                return;
            // Goes by the rectangle, not the sprite's pixels. An ordinary sprite mask hides what
            // is below it when the point is off the rectangle, `OutsideSprite` when it is on it.
            // Once set, the flag stays set further down, but the walk goes on because a graphic
            // may be drawn outside the mask.
            isMaskedOut |= isUnderPoint == (mask->Shape == MaskShape::OutsideSprite);
        }
        for (const SceneObject* child : object.Children()) {
            if (BelongsToParent(*child))
                Visit(*child, groups, isMaskedOut);
        }
    }
};

} // namespace

float Canvas::PixelsPerUnit()
{
    // The smaller ratio keeps the whole design area visible. A window of 2160 x 2400 pixels gives
    // ratios of 2 and 1.25, so 1.25 is used and the canvas measures 1728 x 1920 units.
    const Vec2 scale = Vec2(Screen::Size()) / DesignSize;
    return std::min(scale.x, scale.y);
}

Canvas* Canvas::RootOf(const SceneObject& object)
{
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    // The parents are asked first, so an outer canvas wins over the object's own. Disabled ones
    // count too.
    return outer ? outer : object.Get<Canvas>();
}

void Canvas::FitAllToScreen()
{
    // Handles of destroyed canvases have become null and must go before the loop uses them.
    std::erase(Canvases(), nullptr);
    for (const Handle<Canvas>& canvas : Canvases())
        canvas->FitToScreen();
}

void Canvas::OnCreated()
{
    Canvases().emplace_back(this);
    FitToScreen();
}

void Canvas::OnEnabled()
{
    Widget::OnEnabled();
    FitToScreen();
}

void Canvas::FitToScreen()
{
    // A nested canvas takes its place from the outermost one and is not fitted itself.
    if (Space != CanvasSpace::Screen || RootOf(Object()) != this)
        return;
    const Vec2 size = Vec2(Screen::Size()) / PixelsPerUnit();
    const Camera& camera = Camera::Main();
    GetRect().SetPivot({0.5f, 0.5f});
    GetRect().AssignSize(size);
    // With a camera size of 5 and a height of 1920 units the scale is 10 / 1920, which makes the
    // canvas 10 world units high.
    Object().SetLocalScale(2 * camera.Size / size.y);
    Object().SetPosition(camera.Position);
}

Depth Canvas::Place() const
{
    // The root's space decides, whatever the nested canvas has in its own `Space`.
    if (RootOf(Object())->Space == CanvasSpace::Screen)
        return {0, Order.value_or(0), Depth::ScreenLayer};
    return {Object().Position().z, Order.value_or(0)};
}

bool Canvas::IsShown() const
{
    if (!IsRunning())
        return false;
    const Canvas* root = RootOf(Object());
    // A nested canvas without an order is drawn by the one around it, and would appear twice if it
    // were also shown here.
    return root == this || (Order && root->IsEnabled());
}

void Canvas::Draw(DrawList& list)
{
    list.Add(Place(), [this](QuadBatch& batch) {
        const Canvas& root = *RootOf(Object());
        // A screen canvas is placed straight in pixels, with its origin at the middle of the
        // screen, and so bypasses the camera. A world canvas goes through the transform that the
        // batch already has.
        if (root.Space == CanvasSpace::Screen)
            batch.SetTransform(Affine::From(Vec2(Screen::Size()) * 0.5f, 0, Vec2(PixelsPerUnit())));
        else
            batch.SetTransform(batch.Transform() * root.Object().LocalToWorld());
        // The walk starts at this canvas, so the effects of groups above it have to be gathered
        // separately.
        DrawTree(batch, Object(), {PlacementIn(root.Object(), Object())}, WidgetGroup::EffectOn(Object().Parent()));
    });
}

void Canvas::Raycast(Vec2 worldPoint, std::vector<RaycastHit>& hits) const
{
    if (IsShown())
        HitSearch{worldPoint, Place(), hits}.Visit(Object(), WidgetGroup::EffectOn(Object().Parent()), false);
}

} // namespace Engine
