#pragma once

#include "ui/core/Dialog.h"

#include <optional>

namespace Engine {
class TextField;
}

namespace Gloamrun {

// Sends a line of feedback to the makers, with the game's logs when errors were captured. A line written as a gift
// code between "#" marks is redeemed as well.
class FeedbackDialog : public Dialog {
public:
    static constexpr size_t GiftCodeLength = 8;

    Handle<Label> Version;
    Handle<TextField> InputField;
    Handle<Button> Submit;
    Handle<Button> Close;
    FIELDS(Version, InputField, Submit, Close)

    void Init();

    // The code within one or more "#" at each end, when exactly eight characters are left.
    static std::optional<std::string> GiftCodeOf(std::string_view text);

private:
    void OnOpen() override { FadeIn(AudioEnum::UISound_PickUpWoodBoard); }
    void OnDispose() override;
    void Send();
};

} // namespace Gloamrun
