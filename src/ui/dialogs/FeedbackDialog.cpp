/*
 * Collects a line of text from the player and uploads it through the debug component, with the
 * captured logs when there are any. Init wires the two buttons, and a press of Submit runs Send,
 * which first looks for a gift code in the text, then starts the upload and closes the dialog at
 * once. The outcome arrives later through callbacks that show a tip.
 */
#include "ui/dialogs/FeedbackDialog.h"

#include "engine/core/Utf8.h"
#include "engine/widgets/TextField.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/debug/DebugComponent.h"
#include "online/InAppPurchasingComponent.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {

REGISTER_TYPES(FeedbackDialog);

namespace {

constexpr const char* SentKey = "[FeedbackDialog.fca183c97502c0f94b2c574e4d73f70b]";
constexpr const char* FailedKey = "[FeedbackDialog.NotSent]";

} // namespace

void FeedbackDialog::Init()
{
    Version->SetText(
        Localize("[FeedbackDialog.b167f70291f0b54da35495abe6551ddc]", BuildConfiguration::Instance().VersionCode()));
    BindButton(Submit, AudioEnum::UISound_IronBtn, {this, &FeedbackDialog::Send});
    BindClose(Close, AudioEnum::None);
}

void FeedbackDialog::OnDispose()
{
    PlayUISound(AudioEnum::UISound_PutDownWoodBoard);
    Dialog::OnDispose();
}

std::optional<std::string> FeedbackDialog::GiftCodeOf(std::string_view text)
{
    if (text.size() < 2 || !text.starts_with('#') || !text.ends_with('#'))
        return std::nullopt;
    // Text made of marks alone, such as "##", holds nothing between them and is no code.
    const size_t first = text.find_first_not_of('#');
    if (first == text.npos)
        return std::nullopt;
    // Marks inside the code are kept. In "##ABCD1234#" the first other character is at 2 and the
    // last at 9, so 9 + 1 - 2 = 8 characters are taken.
    const std::string_view code = text.substr(first, text.find_last_not_of('#') + 1 - first);
    if (Utf8::Length(code) != GiftCodeLength)
        return std::nullopt;
    return std::string(code);
}

// The text is always sent and the logs go with it when errors were captured. The player hears of success only once
// the log server has taken it; the dialog closes either way.
void FeedbackDialog::Send()
{
    const std::string text = InputField->Text();
    if (const std::optional<std::string> code = GiftCodeOf(text))
        StartRoutine(Game::Debugger, InAppPurchasingComponent::QueryLPMessage(*code, {}));

    DebugComponent& debug = *Game::Debugger;
    const bool hasErrors = debug.HasLog();
    if (hasErrors)
        debug.SaveLog();
    // Both callbacks are bound to the debug component, because this dialog is disposed before the
    // upload can answer. The log is cleared on success alone, so a failed upload keeps it.
    const Callback<> sent{Game::Debugger, [hasErrors] {
                              if (hasErrors)
                                  Game::Debugger->ClearLog();
                              TipDialog::Show(TipType::Tip, Localize(SentKey));
                          }};
    const Callback<> failed{Game::Debugger, [] { TipDialog::Show(TipType::Tip, Localize(FailedKey)); }};
    debug.UploadLog(UserData::Instance().PlayerId, text, sent, failed, hasErrors);
    Hide();
    Dispose();
}

} // namespace Gloamrun
