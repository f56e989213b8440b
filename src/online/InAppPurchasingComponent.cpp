/*
 * Posts a gift code as a form to the configured service and hands the code, message and contents
 * of the answer to the caller's callback. The address is read from the settings on each call, and
 * the routine is suspended until the response is there.
 */
#include "online/InAppPurchasingComponent.h"

#include "engine/core/ParseInteger.h"
#include "engine/scene/Binding.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/Log.h"
#include "framework/utility/Platform.h"
#include "online/OnlineSettings.h"
#include "online/Web.h"

namespace Gloamrun {

REGISTER_TYPES(InAppPurchasingComponent);

Routine InAppPurchasingComponent::QueryLPMessage(std::string cardId,
                                                 Callback<int, const std::string&, const std::string&> exchangedSuccess)
{
    const std::string url = Web::BaseAddress(OnlineSettings::Read().GiftCodes.Url) + "/usegift";
    const HttpForm form{
        {"game", "Gloamrun"}, {"giftName", "asd"}, {"cardID", cardId}, {"System", Utility::Platform::GetPlatform()}};
    const HttpResponse response = co_await Web::Send(HttpRequest::Post(url, form));
    Log::Debug(response.Failed() ? response.Error : response.Body);

    const Json answer = Web::ReadAnswer(response);
    const std::optional<int> code = ParseInteger(Web::ReadCode(answer["code"]));
    // The code must read as an integer and both texts must be strings. Otherwise the routine ends
    // without calling back, so a caller cannot count on the callback to learn that the request is
    // over.
    if (!code || !answer["msg"].IsString() || !answer["content"].IsString())
        co_return;
    Log::Debug("code : {}", *code);
    Log::Debug("msg : {}", answer["msg"].AsString());
    Log::Debug("礼包内容 : {}", answer["content"].AsString());
    exchangedSuccess(*code, answer["msg"].AsString(), answer["content"].AsString());
}

bool InAppPurchasingComponent::IsDomestic()
{
    return BuildConfiguration::Instance().MarketPlatform == MarketPlatform::AndroidDomestic;
}

} // namespace Gloamrun
