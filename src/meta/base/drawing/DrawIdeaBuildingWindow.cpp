/*
 * Opens the choice of a character from the workshop's button, which is on only while
 * IsDrawIdeaCDEnd is set.
 */
#include "meta/base/drawing/DrawIdeaBuildingWindow.h"

#include "meta/base/drawing/DrawIdeaFragmentBlanketDialog.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(DrawIdeaBuildingWindow);

void DrawIdeaBuildingWindow::OnShow(const std::any& userData)
{
    BuildingWindow::OnShow(userData);
    SetBtnState(UserData::Instance().UserWorld.IsDrawIdeaCDEnd);
    DrawideaButton->OnClick.Set(this, &DrawIdeaBuildingWindow::ChooseCharacter);
}

void DrawIdeaBuildingWindow::SetBtnState(bool isCan)
{
    SceneObject& button = DrawideaButton->Object();
    button.Require<Image>().LoadSprite(isCan ? "Ui/button_warehouse" : "Ui/button_warehouse_Disable");
    button.At("Text1").SetActive(isCan);
    button.At("Text2").SetActive(!isCan);
    DrawideaButton->SetInteractable(isCan);
}

void DrawIdeaBuildingWindow::ChooseCharacter()
{
    // OnShow reads the flag only when the window is shown. Settle clears it later, at the end of
    // the round, so this callback has to turn the button off.
    const Callback<> onGameOver{this, [this] { SetBtnState(false); }};
    Dialog::OpenDialog<DrawIdeaFragmentBlanketDialog>(onGameOver);
}

} // namespace Gloamrun
