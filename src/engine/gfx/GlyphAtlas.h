#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Font;
class Texture;
struct GlyphBitmap;

// The textures that hold every glyph in use, each at the size it has on the screen.
class GlyphAtlas {
public:
    // Lengths are in pixels.
    struct Key {
        const Font* Typeface = nullptr;
        char32_t Character = 0;
        float Size = 0;
        float Outline = 0;
        float Shift = 0;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        const Texture* Page = nullptr; // Null for a glyph that shows nothing.
        Box Uv;
        Box Area; // In pixels from the pen.
    };

    static GlyphAtlas& Shared();

    // The entry holds until the next `Trim`.
    const Entry& Find(const Key& key);

    // Between frames: starts afresh once sizes that came and went have filled too many pages.
    void Trim();

private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    // A row of glyphs of about one height, filled from the left.
    struct Shelf {
        Int2 Free{};
        int Height = 0;
    };

    Entry Store(const GlyphBitmap& bitmap);
    Int2 Reserve(Int2 size);

    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    std::vector<std::shared_ptr<Texture>> m_Pages;
    std::vector<Shelf> m_Shelves; // Of the last page.
};

} // namespace Engine
