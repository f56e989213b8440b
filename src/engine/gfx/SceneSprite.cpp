/*
 * Turns a sprite into quads in world space: one stretched quad, the slices of a bordered one or a
 * grid of tiles. `Draw` first drops a sprite whose bounds miss the list's view, and sets the
 * whiteness last, on whichever quads came out.
 */
#include "engine/gfx/SceneSprite.h"

#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(SceneSprite);

Vec2 SceneSprite::ShownSize() const
{
    // Only a size of zero on both axes is replaced; {3, 0} stays as it is.
    return Size == Vec2{} && Sprite ? Sprite->Size() : Size;
}

Box SceneSprite::WorldBounds() const
{
    return BoundsOf(Sprite ? Sprite->Area(ShownSize()) : Box{}, Placement());
}

void SceneSprite::Draw(DrawList& list)
{
    if (!Sprite || !WorldBounds().Overlaps(list.View()))
        return;

    const Box area = Sprite->Area(ShownSize());
    std::vector<Quad> quads;
    if (Fill == SpriteFill::Sliced)
        Sprite->AppendSliced(quads, area, 1 / Sprite->PixelsPerUnit, Tint, Placement());
    else if (Fill == SpriteFill::Tiled)
        AppendTiles(quads, area, Placement());
    else
        quads.push_back(Quad::From(area, Sprite->Uv(), Tint, Placement()));

    for (Quad& quad : quads)
        quad.SetWhiteness(Whiteness);
    list.Add(OwnDepth(), PaintWith(Sprite->Image.get()), quads);
}

Affine SceneSprite::Placement() const
{
    // The flip applies before the object's transform, so the sprite mirrors about its pivot, the
    // origin of its area.
    return Object().LocalToWorld() * Affine::From({}, 0, {FlipX ? -1 : 1, FlipY ? -1 : 1});
}

// The last tile of each row and column is cut off at the area's edge.
void SceneSprite::AppendTiles(std::vector<Quad>& quads, const Box& area, const Affine& placement) const
{
    const Vec2 tile = Sprite->Size();
    const Box uv = Sprite->Uv();
    // An area of 2.5 by 1 with tiles of 1 by 1 takes 3 columns and 1 row.
    const Int2 count = glm::ceil(area.Size() / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 min = area.Min + tile * Vec2(column, row);
            const Vec2 max = glm::min(area.Min + tile * Vec2(column + 1, row + 1), area.Max);
            // A tile cut to half its width also shows half of the texture's width, so the pattern
            // is not squeezed.
            quads.push_back(Quad::From({min, max}, {uv.Min, uv.Min + uv.Size() * (max - min) / tile}, Tint, placement));
        }
    }
}

} // namespace Engine
