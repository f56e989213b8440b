/*
 * Turns the screen's safe area into offsets in canvas units, on enabling and again in each late
 * update.
 */
#include "engine/widgets/SafeArea.h"

#include "engine/data/Fields.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Canvas.h"

namespace Engine {

REGISTER_TYPES(SafeArea);

void SafeArea::Fit()
{
    const Box safe = Screen::SafeArea();
    GetRect().SetOffsets(safe.Min / Canvas::PixelsPerUnit(),
                         (safe.Max - Vec2(Screen::Size())) / Canvas::PixelsPerUnit());
}

} // namespace Engine
