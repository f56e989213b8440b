/*
 * Builds a message, reads its attachments into memory and hands it to the mail engine together
 * with a completion handler. The same handler takes the errors thrown during preparation, so both
 * kinds of failure end in the log.
 */
#include "framework/utility/Mail.h"

#include "engine/core/Files.h"
#include "engine/data/Fields.h"
#include "engine/net/Smtp.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/Log.h"

namespace QuorvexFramework::Utility::Mail {

void SendEmail(const std::string& subject, const std::string& body, Callback<> onSent)
{
    SendEmail(subject, {}, body, std::move(onSent));
}

void SendEmail(const std::string& subject, const std::vector<std::filesystem::path>& attachments,
               const std::string& body, Callback<> onSent)
{
    // An empty error text stands for success, and only then does `onSent` run. The callback is
    // captured by value because the sending may outlast this call.
    const auto report = [onSent](const std::string& error) {
        if (!error.empty())
            return Log::Error("The mail was not sent: {0}", error);
        Log::Info("success");
        onSent();
    };
    // An unreadable attachment or wrong settings throw here, before anything is sent; the caller
    // sees no exception.
    try {
        MailMessage message{subject, body};
        for (const std::filesystem::path& file : attachments)
            message.Attachments.push_back({file.filename(), Files::Read(file)});
        SendMail(FromJson<MailSettings>(BuildConfiguration::Instance().Services["Mail"], "Mail settings"), message,
                 {Forever, report});
    } catch (const std::exception& error) {
        report(error.what());
    }
}

} // namespace QuorvexFramework::Utility::Mail
