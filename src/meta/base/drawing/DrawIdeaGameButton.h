#pragma once

#include "meta/base/HoldButton.h"
#include "meta/base/drawing/ConceptGame.h"

namespace Gloamrun {

// The big button of the drawing machine.
class DrawIdeaGameButton : public HoldButton {
public:
    // One for each style.
    std::vector<Asset<Sprite>> NoPressedSprite;
    std::vector<Asset<Sprite>> PressedSprite;
    Handle<Label> BtnText;
    FIELDS_AFTER(HoldButton, NoPressedSprite, PressedSprite, BtnText)

    void SetButtonShow(ButtonStyle style);

private:
    void Redraw() override;

    ButtonStyle m_ButtonStyle = ButtonStyle::Normal;
};

} // namespace Gloamrun
