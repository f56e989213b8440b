// The central controller's check of the game's version. It only ever shows a message, and never holds up the login.

#include "engine/net/HttpMessage.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/localization/Localize.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/RetryOrQuit.h"
#include "online/ServerComponent.h"
#include "online/Web.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {
namespace {

// Posts the named function with the sales channel as its one field, and hands the answer to
// onAnswer when it comes.
void AskServer(const std::string& function, Callback<const HttpResponse&> onAnswer)
{
    const std::string channel = EnumName(BuildConfiguration::Instance().MarketPlatform);
    Game::Server->Post(function, {{.Name = "marketPlatform", .Value = channel}}).OnComplete(std::move(onAnswer));
}

} // namespace

// The first failed answer is retried at once without a word, since m_DoubleCheckNetwork is still
// false then; the exchange sets it. It is not cleared here, so a later failure goes straight to
// the dialog, whose retry calls this method again.
void CenterControlComponent::CheckVersionCode()
{
    const auto onAnswer = [this](const HttpResponse& answer) {
        if (answer.Failed()) {
            if (!std::exchange(m_DoubleCheckNetwork, true))
                return CheckVersionCode();
            AskRetryOrQuit(TipType::Tip, Localize("[CenterControlComponent.bb5b19c64bd4ba859ab5fa32def2bfbd]"),
                           {this, &CenterControlComponent::CheckVersionCode});
        } else if (!BuildConfiguration::Instance().IsNewOrEqualThan(answer.Body)) {
            // Reached only when the build is older than the minimum in the answer's body; an equal
            // build passes and sees nothing.
            const BtnItem update{Localize("[CenterControlComponent.32ac152be1911e9360047dcb0898cf70]"),
                                 {this, &CenterControlComponent::GoToUpdate}};
            TipDialog::Show(TipType::Tip, Localize("[CenterControlComponent.f3a4059e66763302d627d1c57b71f7af]"),
                            {update});
        }
    };
    AskServer("getMinimumVersionCode", {this, onAnswer});
}

void CenterControlComponent::GoToUpdate()
{
    const auto onAnswer = [](const HttpResponse& answer) {
        // The link is opened only if the request succeeded, as || stops at a failure. A failed
        // request and a link that does not open end in the same tip.
        if (answer.Failed() || !Web::OpenLink(answer.Body))
            TipDialog::Show(TipType::Tip, Localize("[CenterControlComponent.7fd2e450eaac4f4cc3aa0f98fe4955d3]"));
    };
    AskServer("getUpdateUrl", {this, onAnswer});
}

} // namespace Gloamrun
