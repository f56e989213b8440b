/*
 * Sends a mail as a libcurl SMTP transfer. `SendMail` turns down settings without a host or
 * recipient and otherwise starts a transfer whose constructor sets the login, envelope, headers
 * and parts. Both the refusal and `Finish` report through `FrameLoop::Post`, so `done` never runs
 * inside `SendMail`.
 */
#include "engine/net/Smtp.h"

#include "engine/core/Crypto.h"
#include "engine/core/Utf8.h"
#include "engine/host/Calendar.h"
#include "engine/net/CurlTransfer.h"
#include "engine/scene/FrameLoop.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

namespace Engine {
namespace {

constexpr double TimeoutSeconds = 100;
// An encoded word holds at most 75 bytes, whatever its characters are.
constexpr size_t CharactersPerWord = 11;

// Encoding the text also keeps a line break in it from starting another header.
std::string EncodedWords(std::string_view text)
{
    std::string words;
    // At four bytes each, 11 characters are 44 bytes, which is 60 in Base64 and 72 with the 12 of
    // the wrapping. Cutting between characters keeps each one whole within its word, and the
    // leading space parts the words.
    for (size_t start = 0; start < Utf8::Length(text); start += CharactersPerWord)
        words += fmt::format(" =?UTF-8?B?{}?=", Crypto::ToBase64(Utf8::Substring(text, start, CharactersPerWord)));
    return words;
}

std::string DateHeader()
{
    // The time is taken in UTC, which is why the zone can be a fixed +0000.
    const auto seconds = static_cast<std::time_t>((Calendar::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
    return fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000", fmt::gmtime(seconds));
}

class MailTransfer : public CurlTransfer {
public:
    MailTransfer(const MailSettings& settings, const MailMessage& message, Callback<const std::string&> done)
        : CurlTransfer(fmt::format("smtp://{}:{}", settings.Host, settings.Port), TimeoutSeconds,
                       settings.AuthoritiesFile),
          m_Done(std::move(done))
    {
        // The connection starts out plain, and this makes libcurl give up instead of logging in
        // when the upgrade is not possible.
        curl_easy_setopt(Easy(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(Easy(), CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(Easy(), CURLOPT_USERNAME, settings.Account.c_str());
        curl_easy_setopt(Easy(), CURLOPT_PASSWORD, settings.Password.c_str());
        // The server delivers by this envelope; the From and To headers below are what the reader
        // sees.
        curl_easy_setopt(Easy(), CURLOPT_MAIL_FROM, settings.Account.c_str());
        for (const std::string& recipient : settings.Recipients)
            AddRecipient(recipient);

        AddHeader(DateHeader());
        AddHeader("From: " + settings.Account);
        AddHeader(fmt::format("To: {}", fmt::join(settings.Recipients, ", ")));
        AddHeader("Subject:" + EncodedWords(message.Subject));
        // Base64 gets any bytes and overlong lines through SMTP unchanged.
        AddPart("", "", message.Body, "text/plain; charset=utf-8", "base64");
        for (const auto& [fileName, content] : message.Attachments)
            AddPart("", fileName, content, "application/octet-stream", "base64");
    }

    void Finish(std::string error) override
    {
        FrameLoop::Post({Forever, [done = std::move(m_Done), error] { done(error); }});
    }

private:
    Callback<const std::string&> m_Done;
};

} // namespace

void SendMail(const MailSettings& settings, const MailMessage& message, Callback<const std::string&> done)
{
    if (settings.Host.empty() || settings.Recipients.empty())
        FrameLoop::Post({Forever, [done] { done("No mail host or recipient is set"); }});
    else
        CurlTransfer::Start(std::make_unique<MailTransfer>(settings, message, std::move(done)));
}

} // namespace Engine
