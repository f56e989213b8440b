#pragma once

#include "meta/base/BuildingWindow.h"

namespace Gloamrun {

// The drawing workshop, whose button starts the day's round of the drawing game.
class DrawIdeaBuildingWindow : public BuildingWindow {
public:
    Handle<Button> DrawideaButton;
    FIELDS_AFTER(BuildingWindow, DrawideaButton)

    void SetBtnState(bool isCan);

private:
    void OnShow(const std::any& userData) override;
    void ChooseCharacter();
};

} // namespace Gloamrun
