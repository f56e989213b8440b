#pragma once

#include "ui/core/Dialog.h"

#include <optional>

namespace Engine {
class TextField;
}

namespace Gloamrun {

// Asks for the player's age when the publisher's age service wants it, and hands it over.
class InputAgeDialog : public Dialog {
public:
    static constexpr int YoungestAge = 1;
    static constexpr int OldestAge = 199;

    Handle<TextField> AgeInputField;
    Handle<Button> Confirm;
    FIELDS(AgeInputField, Confirm)

    void Init();

    // The key of the refusal, or nothing for an age that is taken.
    static std::optional<std::string> Refusal(std::string_view input);

private:
    void OnOpen() override { FadeIn(); }
    void Answer();
};

} // namespace Gloamrun
