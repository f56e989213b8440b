#pragma once

#include "engine/gfx/Drawable.h"
#include "engine/gfx/Sprite.h"

namespace Engine {

// A grid of sprites, each filling one cell. Cell (0, 0) has its bottom left corner on the object; only the cells in
// view cost anything to draw.
class TileLayer : public Drawable {
public:
    Vec2 CellSize{1, 1};
    FIELDS(CellSize, m_Size, m_Sprites, m_Cells, Tint, Order, Effect)

    // Empties the layer.
    void Resize(Int2 size);
    Int2 Size() const { return m_Size; }

    // Outside the layer, reading gives null and writing does nothing.
    Asset<Sprite> GetTile(Int2 cell) const;
    void SetTile(Int2 cell, const Asset<Sprite>& sprite);

    void Draw(DrawList& list) override;
    void OnLoaded() const;

private:
    static constexpr int Empty = -1;

    bool Contains(Int2 cell) const;

    Int2 m_Size{};
    std::vector<Asset<Sprite>> m_Sprites;
    std::vector<int> m_Cells; // Indices of sprites, row by row from the bottom.
};

} // namespace Engine
