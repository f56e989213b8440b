#pragma once

#include "config/DrawIdeaPerson.h"
#include "ui/core/Dialog.h"

namespace Gloamrun {

class DrawScrollView;

// Lets the player pick the character for a round of the drawing game, among those whose fragments they collect.
class DrawIdeaFragmentBlanketDialog : public Dialog {
public:
    Handle<Button> ReturnBtn;
    Handle<Gloamrun::DrawScrollView> DrawScrollView;
    FIELDS(ReturnBtn, DrawScrollView)

    void Init(Callback<> onGameOver);
    void StartGame(DrawIdeaPerson person);

private:
    void OnOpen() override { FadeIn(); }

    Callback<> m_OnGameOver;
};

} // namespace Gloamrun
