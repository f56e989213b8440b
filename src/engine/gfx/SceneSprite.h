#pragma once

#include "engine/gfx/Drawable.h"
#include "engine/gfx/Sprite.h"

namespace Engine {

// How a sprite fills a size that is not its own.
NAMED_ENUM(SpriteFill, Stretched, Sliced, Tiled);

// Shows a sprite in the world, with its pivot on the object.
class SceneSprite : public Drawable {
public:
    Asset<Engine::Sprite> Sprite; // Null shows nothing.
    Vec2 Size{};                  // Zero is the sprite's own size.
    SpriteFill Fill = SpriteFill::Stretched;
    bool FlipX = false;
    bool FlipY = false;
    float Whiteness = 0;
    FIELDS(Sprite, Size, Fill, FlipX, FlipY, Whiteness, Tint, Order, Effect)

    Vec2 ShownSize() const;
    Box WorldBounds() const;

    void Draw(DrawList& list) override;

private:
    Affine Placement() const;
    void AppendTiles(std::vector<Quad>& quads, const Box& area, const Affine& placement) const;
};

} // namespace Engine
