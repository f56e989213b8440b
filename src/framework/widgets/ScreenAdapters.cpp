/*
 * Fits rectangles to the device once, when their components start.
 */
#include "framework/widgets/ScreenAdapters.h"

#include "engine/data/Fields.h"
#include "engine/widgets/Canvas.h"
#include "framework/widgets/DeviceBridge.h"

namespace QuorvexFramework {

REGISTER_TYPES(UIAdapter, WidthScaleAdapter);

void UIAdapter::OnStarted()
{
    // Turns pixels into canvas units; 90 pixels at 3 per unit move the top edge by -30.
    Rect::Of(Object()).SetOffsetMax({0, -DeviceBridge::TopOffset() / Canvas::PixelsPerUnit()});
}

void WidthScaleAdapter::OnStarted()
{
    Rect& rect = Rect::Of(Object());
    // With a parent 1200 wide and an original width of 1080, a width delta of 540 becomes 600.
    if (rect.Parent() && OriginalWidth > 0)
        rect.SetSizeDelta(rect.SizeDelta() * Vec2{rect.Parent()->Size().x / OriginalWidth, 1});
}

} // namespace QuorvexFramework
