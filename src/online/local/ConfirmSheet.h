#pragma once

#include "engine/widgets/Button.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A yes-or-no question that the SDK's stand-in puts in front of the game.
class ConfirmSheet : public Component {
public:
    Handle<Button> Confirm;
    Handle<Button> Cancel;
    Handle<Button> Close;
    FIELDS(Confirm, Cancel, Close)

    // Answers once. A template that cannot be made is logged, answers no and gives null.
    static ConfirmSheet* Open(const std::string& address, Callback<bool> onAnswer);

private:
    void OnCreated() override;
    void Answer(bool isConfirmed);

    Callback<bool> m_OnAnswer;
};

} // namespace Gloamrun
