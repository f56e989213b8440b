/*
 * Runs a Python mail server as a child process and points the build configuration at it. The
 * process prints its port as its first line, and the mails are read from the same output
 * afterwards.
 */
#include "framework/support/MailServer.h"

#include "engine/assets/ContentFiles.h"
#include "framework/core/BuildConfiguration.h"

namespace Testing {
namespace {

using namespace QuorvexFramework;

std::vector<std::string> Command(const LoopbackCertificate* certificate)
{
    std::vector<std::string> command{"/usr/bin/python3",
                                     ContentFiles::BuildFolder() / "test-content/tools/mail_server.py"};
    // Without a certificate the server gets no key files and offers no TLS.
    if (certificate)
        command.insert(command.end(), {certificate->File(), certificate->KeyFile()});
    return command;
}

} // namespace

// Passing the certificate's address relies on m_Certificate being declared before m_Process.
MailServer::MailServer(bool offersTls) : m_Process(Command(offersTls ? &m_Certificate : nullptr))
{
    BuildConfiguration::Instance().Services.Set("Mail",
                                                Json::Object{
                                                    {"Host", "127.0.0.1"},
                                                    {"Port", std::stoi(m_Process.ReadLine())},
                                                    {"Account", "game@example.org"},
                                                    {"Password", "secret"},
                                                    {"Recipients", Json::Array{"a@example.org", "b@example.org"}},
                                                    {"AuthoritiesFile", m_Certificate.File()},
                                                });
}

} // namespace Testing
