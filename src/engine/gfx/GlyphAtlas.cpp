/*
 * Packs rasterized glyphs onto the shelves of square pages and remembers where they went. `Find`
 * rasterizes a glyph on its first request, and `Store` reserves a rectangle for it, writes its
 * pixels and works out its boxes. Entries point into the pages, so `Trim` has to drop entries,
 * pages and shelves together.
 */
#include "engine/gfx/GlyphAtlas.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/Texture.h"

namespace Engine {

namespace {

constexpr int PageSize = 2048;
constexpr size_t MaxPagesKept = 2;
constexpr int ShelfStep = 8;

// A clear rim, so that a turned or stretched glyph fades out and does not pick up its neighbours.
constexpr int Rim = 1;

} // namespace

GlyphAtlas& GlyphAtlas::Shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key)
{
    const auto [entry, isNew] = m_Entries.try_emplace(key);
    if (isNew)
        entry->second = Store(key.Typeface->Rasterize(key.Character, key.Size, key.Outline, key.Shift));
    return entry->second;
}

void GlyphAtlas::Trim()
{
    if (m_Pages.size() > MaxPagesKept)
        *this = {};
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    // Quarter steps become whole numbers, so 12.5 counts as 50. The typeface is left out: equal
    // characters of two fonts share a hash, and the key's comparison tells them apart.
    size_t hash = key.Character;
    for (const float length : {key.Size, key.Outline, key.Shift})
        hash = hash * 1021 + static_cast<size_t>(length * 4);
    return hash;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap)
{
    const Int2 size = bitmap.Size + 2 * Rim;
    // An empty or oversized glyph gets an entry without a page, which is remembered like the
    // others.
    if (bitmap.Coverage.empty() || size.x > PageSize || size.y > PageSize)
        return {};

    const Int2 corner = Reserve(size);
    Texture& page = *m_Pages.back();
    for (int y = 0; y < bitmap.Size.y; ++y) {
        for (int x = 0; x < bitmap.Size.x; ++x) {
            const uint8_t coverage = bitmap.Coverage[y * bitmap.Size.x + x];
            page.SetPixel(corner.x + Rim + x, corner.y + Rim + y, Color::FromBytes(255, 255, 255, coverage));
        }
    }
    // Both boxes include the rim, which keeps one texel to one pixel: a glyph 10 wide at offset 1
    // covers 0 to 12.
    const Int2 offset = bitmap.Offset - Rim;
    return {&page, {Vec2(corner) / float{PageSize}, Vec2(corner + size) / float{PageSize}}, {offset, offset + size}};
}

Int2 GlyphAtlas::Reserve(Int2 size)
{
    // Rounds up so that similar heights share a shelf: 21 becomes 24.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        m_Shelves, [&](const Shelf& other) { return other.Height == height && other.Free.x + size.x <= PageSize; });
    if (shelf == m_Shelves.end()) {
        int bottom = m_Shelves.empty() ? 0 : m_Shelves.back().Free.y + m_Shelves.back().Height;
        // Shelves describe the last page only, so a new page begins without them and the room left
        // on the one before is given up.
        if (m_Pages.empty() || bottom + height > PageSize) {
            m_Pages.push_back(std::make_shared<Texture>(Int2{PageSize, PageSize}, Filter::Smooth));
            m_Shelves.clear();
            bottom = 0;
        }
        shelf = m_Shelves.insert(m_Shelves.end(), {{0, bottom}, height});
    }
    const Int2 corner = shelf->Free;
    shelf->Free.x += size.x;
    return corner;
}

} // namespace Engine
