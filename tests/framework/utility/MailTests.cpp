/*
 * Sends mail through a real server on loopback and checks what arrives, or which error is logged.
 * Results come asynchronously, so the tests step until a callback or an error turns up.
 */
#include "engine/core/Files.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/support/FrameworkTest.h"
#include "framework/support/MailServer.h"
#include "framework/utility/Mail.h"

using namespace QuorvexFramework;
using namespace Testing;

namespace {

class Mail : public FrameworkTest {
protected:
    // Taking the errors keeps the fixture from failing on them. If none comes in time, at(0)
    // throws instead of returning an empty text.
    std::string ErrorOfSending()
    {
        Utility::Mail::SendEmail("Subject", "Body", {Forever, [] { FAIL() << "reported as sent"; }});
        std::vector<std::string> errors;
        EXPECT_TRUE(StepUntilAnswered([&] { return !(errors = Errors.Take()).empty(); }));
        return errors.at(0);
    }
};

} // namespace

TEST_F(Mail, ReachesAServerOverTls)
{
    MailServer server;
    // The explicit length of 7 keeps the leading zero byte. The bytes after 0xFF contain a line
    // with a lone dot, which ends a message in SMTP.
    Files::WriteAtomically(Folder / "Log.txt", std::string("\0\xFF\r\n.\r\n", 7));
    // The line break must come back as part of the subject and not begin a Bcc header.
    const std::string subject = "日志 of a rather long title\r\nBcc: thief@example.org";
    bool isSent = false;
    Utility::Mail::SendEmail(subject, {Folder / "Log.txt"}, "僵尸\n.\n", {Forever, [&] { isSent = true; }});
    ASSERT_TRUE(StepUntilAnswered([&] { return isSent; }));

    const Json mail = server.NextMail();
    EXPECT_EQ(mail["From"].AsString(), "game@example.org");
    EXPECT_EQ(mail["To"].ToText(), R"(["a@example.org","b@example.org"])");
    EXPECT_EQ(mail["Subject"].AsString(), subject);
    EXPECT_EQ(mail["Body"].AsString(), "僵尸\n.\n");
    EXPECT_EQ(mail["Attachments"].ToText(), R"({"Log.txt":"00ff0d0a2e0d0a"})");
}

TEST_F(Mail, FailsWithoutSettingsLoginTrustOrTls)
{
    using testing::HasSubstr;
    // No MailServer exists yet, so nothing has filled in the mail settings.
    EXPECT_THAT(ErrorOfSending(), HasSubstr("No mail host"));

    const MailServer server;
    Json& settings = BuildConfiguration::Instance().Services.Edit("Mail");
    settings.Set("Password", "wrong");
    EXPECT_THAT(ErrorOfSending(), HasSubstr("Login denied"));
    settings.Set("AuthoritiesFile", "");
    EXPECT_THAT(ErrorOfSending(), HasSubstr("certificate"));

    // Replaces the edited settings with fresh ones, leaving the lack of TLS as the cause.
    const MailServer plainServer(false);
    EXPECT_THAT(ErrorOfSending(), HasSubstr("SSL level"));
}
