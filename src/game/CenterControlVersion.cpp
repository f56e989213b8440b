// The central controller's check of the game's version. It only ever shows a message, and never holds up the login.

#include "engine/host/Host.h"
#include "engine/net/HttpMessage.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/localization/Localize.h"
#include "game/CenterControlComponent.h"
#include "game/RetryOrQuit.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {
namespace {

void AskServer(const std::string& /*function*/, Callback<const HttpResponse&> /*onAnswer*/)
{
    // TODO(wire): ServerComponent::Post with the field "marketPlatform", the name of the build's MarketPlatform.
}

// The server's answer is handed to another program, so it must be a web page or a page of this channel's store.
bool IsUpdateLink(std::string_view url)
{
    const bool isIos = BuildConfiguration::Instance().MarketPlatform == MarketPlatform::IOS;
    return IsWebAddress(url) || url.starts_with(isIos ? "itms-apps://" : "market://");
}

} // namespace

void CenterControlComponent::CheckVersionCode()
{
    const auto onAnswer = [this](const HttpResponse& answer) {
        if (answer.Failed()) {
            if (!std::exchange(m_DoubleCheckNetwork, true))
                return CheckVersionCode();
            AskRetryOrQuit(TipType::Tip, Localize("[CenterControlComponent.bb5b19c64bd4ba859ab5fa32def2bfbd]"),
                           {this, &CenterControlComponent::CheckVersionCode});
        } else if (!BuildConfiguration::Instance().IsNewOrEqualThan(answer.Body)) {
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
        if (!answer.Failed() && IsUpdateLink(answer.Body))
            Host::OpenLink(answer.Body);
        else
            TipDialog::Show(TipType::Tip, Localize("[CenterControlComponent.7fd2e450eaac4f4cc3aa0f98fe4955d3]"));
    };
    AskServer("getUpdateUrl", {this, onAnswer});
}

} // namespace Gloamrun
