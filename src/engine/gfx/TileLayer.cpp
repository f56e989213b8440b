/*
 * Stores a grid as indices into a list of distinct sprites, so a repeated sprite costs one number
 * per cell. SetTile fills the list, GetTile looks the index up, and Draw turns the view into a
 * range of cells and asks GetTile for them. Resize drops both cells and sprites.
 */
#include "engine/gfx/TileLayer.h"

#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(TileLayer);

void TileLayer::Resize(Int2 size)
{
    m_Size = glm::max(size, Int2{});
    m_Sprites.clear();
    m_Cells.assign(static_cast<size_t>(m_Size.x) * m_Size.y, Empty);
}

Asset<Sprite> TileLayer::GetTile(Int2 cell) const
{
    const size_t index = static_cast<size_t>(cell.y) * m_Size.x + cell.x;
    // Empty is -1, which becomes the largest size_t and so fails the range check like an index
    // beyond the list.
    if (!Contains(cell) || static_cast<size_t>(m_Cells[index]) >= m_Sprites.size())
        return nullptr;
    return m_Sprites[m_Cells[index]];
}

void TileLayer::SetTile(Int2 cell, const Asset<Sprite>& sprite)
{
    if (!Contains(cell))
        return;
    auto known = std::ranges::find(m_Sprites, sprite);
    if (known == m_Sprites.end())
        known = m_Sprites.insert(known, sprite);
    // The position is taken after the insertion, which may have moved the list.
    m_Cells[cell.y * m_Size.x + cell.x] = static_cast<int>(known - m_Sprites.begin());
}

void TileLayer::Draw(DrawList& list)
{
    const Affine cellToWorld = Object().LocalToWorld() * Affine::From({}, 0, CellSize);
    const Box seen = BoundsOf(list.View(), cellToWorld.Inverse());
    // Rounds outwards to include cells partly in view: 2.3 to 5.1 gives first 2 and end 6, thus
    // cells 2 to 5.
    const Int2 first = glm::clamp(glm::floor(seen.Min), Vec2{}, Vec2(m_Size));
    const Int2 end = glm::clamp(glm::ceil(seen.Max), Vec2{}, Vec2(m_Size));
    const Depth depth = OwnDepth();
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            if (const Asset<Sprite> sprite = GetTile({x, y})) {
                const Box cell{Vec2(x, y), Vec2(x + 1, y + 1)};
                list.Add(depth, PaintWith(sprite->Image.get()), Quad::From(cell, sprite->Uv(), Tint, cellToWorld));
            }
        }
    }
}

void TileLayer::OnLoaded() const
{
    // The signs are tested first, since -2 times -3 would pass for 6 cells.
    if (m_Size.x < 0 || m_Size.y < 0 || m_Cells.size() != static_cast<size_t>(m_Size.x) * m_Size.y)
        throw DataError(fmt::format("{} cells do not fill {} x {}", m_Cells.size(), m_Size.x, m_Size.y));
}

bool TileLayer::Contains(Int2 cell) const
{
    return cell.x >= 0 && cell.y >= 0 && cell.x < m_Size.x && cell.y < m_Size.y &&
           static_cast<size_t>(cell.y) * m_Size.x + cell.x < m_Cells.size();
}

} // namespace Engine
