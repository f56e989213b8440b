/*
 * Draws the button's pressed and released looks for the current style, swapping the sprite and
 * moving the label with it. SetButtonShow redraws only when the style differs from the stored one.
 */
#include "meta/base/drawing/DrawIdeaGameButton.h"

#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(DrawIdeaGameButton);

namespace {

constexpr Vec2 PressedLabelPosition{4, 18};
constexpr Vec2 ReleasedLabelPosition{4, 50};
constexpr Color BrokenText = Color::FromBytes(132, 57, 54);
constexpr Color BrokenOutline = Color::FromBytes(159, 82, 65);

} // namespace

void DrawIdeaGameButton::SetButtonShow(ButtonStyle style)
{
    if (std::exchange(m_ButtonStyle, style) != style)
        Redraw();
}

void DrawIdeaGameButton::Redraw()
{
    const auto& sprites = IsDown() ? PressedSprite : NoPressedSprite;
    // The style's number is the index, so both sprite lists need an entry for it; at() throws
    // otherwise.
    Object().Require<Image>().SetSprite(sprites.at(static_cast<size_t>(m_ButtonStyle)));
    BtnText->GetRect().SetAnchoredPosition(IsDown() ? PressedLabelPosition : ReleasedLabelPosition);
    if (m_ButtonStyle == ButtonStyle::ZeroDurable) {
        BtnText->SetColor(BrokenText);
        BtnText->SetOutlineColor(BrokenOutline);
    }
}

} // namespace Gloamrun
