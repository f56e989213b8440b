/*
 * Reads an age from a text field and accepts it only as a whole number from 1 to 199. Answer asks
 * Refusal first: a refused text shows a tip and leaves the dialog open, while an accepted one is
 * stored, passed to the age limit check and closes the dialog.
 */
#include "ui/dialogs/InputAgeDialog.h"

#include "engine/core/ParseInteger.h"
#include "engine/widgets/TextField.h"
#include "online/TandrelGameInit.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {

REGISTER_TYPES(InputAgeDialog);

void InputAgeDialog::Init()
{
    BindButton(Confirm, AudioEnum::UISound_IronBtn, {this, &InputAgeDialog::Answer});
}

std::optional<std::string> InputAgeDialog::Refusal(std::string_view input)
{
    const std::optional<int> age = ParseInteger(input);
    if (!age)
        return "[InputAgeDialog.InputAge.NotCorrect]";
    if (*age < YoungestAge || *age > OldestAge)
        return "[InputAgeDialog.InputAge.NotInRange]";
    return std::nullopt;
}

void InputAgeDialog::Answer()
{
    const std::string input = AgeInputField->Text();
    if (const std::optional<std::string> refusal = Refusal(input)) {
        TipDialog::Show(TipType::Tip, Localize(*refusal));
        return;
    }
    // Refusal has parsed this same text, so a value is certain here.
    const int age = *ParseInteger(input);
    UserData::Instance().PlayerAge = age;
    TandrelGameInit::AgeLimitLoginAbleAndPayAble(age);
    Dispose();
}

} // namespace Gloamrun
