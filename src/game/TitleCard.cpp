/*
 * Shows the title: an emblem sprite added once on creation, and three lines of text that are
 * queued anew at each draw.
 */
#include "game/TitleCard.h"

#include "engine/assets/Assets.h"
#include "engine/gfx/Glyphs.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/scene/SceneObject.h"

namespace Gloamrun {

namespace {

constexpr Color Toxic = Color::FromBytes(155, 220, 60);
constexpr Color Paper = Color::FromBytes(226, 214, 184);

// Lays the glyphs out from x = 0 by their advances. The full width is known only after the loop,
// so centring is left to the origin: a width of 6 starts at -3.
void DrawCentered(QuadBatch& batch, std::u32string_view text, FontFace face, float size, float baseline, Color color)
{
    const Font& font = Font::Get(face);
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    for (const char32_t character : text) {
        glyphs.push_back({character, &font, {width, 0}, size, color});
        width += font.Advance(character) * size;
    }
    // The outline grows with the text: size 2.8 gets 0.14, size 0.6 gets 0.03.
    DrawGlyphs(batch, glyphs, {.OutlineColor = Color::Black(), .OutlineWidth = size / 20},
               {.Origin = {-width / 2, baseline}});
}

} // namespace

void TitleCard::OnCreated()
{
    SceneSprite& emblem = Object().Add<SceneSprite>();
    emblem.Sprite = Assets::Load<Sprite>("Icons/zombie_head");
    emblem.Size = {4, 4};
}

void TitleCard::Draw(DrawList& list)
{
    list.Add(OwnDepth(), [](QuadBatch& batch) {
        DrawCentered(batch, U"Gloamrun", FontFace::Display, 2.8f, 5, Toxic);
        DrawCentered(batch, U"Dusk falls. The horde is yours.", FontFace::Text, 0.6f, -4, Paper);
        DrawCentered(batch, U"暮色降临，尸群听你号令。", FontFace::Text, 0.6f, -5.2f, Paper);
    });
}

} // namespace Gloamrun
