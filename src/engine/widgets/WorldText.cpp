/*
 * Queues a label to be drawn at its object's place in the world.
 */
#include "engine/widgets/WorldText.h"

#include "engine/data/Fields.h"
#include "engine/gfx/DrawList.h"

namespace Engine {

REGISTER_TYPES(WorldText);

WorldText::WorldText()
{
    m_Wrap = false;
    m_Overflow = true;
    m_Bold = true;
    m_Outline = Color::Black();
}

void WorldText::Draw(DrawList& list)
{
    // At 0.015, a rectangle 100 units wide spans 1.5 world units before the object's own scale.
    const Affine placement = Object().LocalToWorld() * Affine::From({}, 0, Vec2(UnitsPerPoint));
    list.Add({Object().Position().z, Order}, [this, placement](QuadBatch& batch) { Label::Draw(batch, {placement}); });
}

} // namespace Engine
