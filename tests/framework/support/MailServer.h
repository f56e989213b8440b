#pragma once

#include "engine/data/Json.h"
#include "support/ChildProcess.h"
#include "support/Loopback.h"

namespace Testing {

// A real SMTP server on loopback. Making one points the build configuration's mail settings at it.
class MailServer {
public:
    explicit MailServer(bool offersTls = true);

    // Waits for the next mail: "From", "To", "Subject", "Body", and "Attachments" in hexadecimal by file name.
    Engine::Json NextMail() { return Engine::Json::Parse(m_Process.ReadLine()); }

private:
    LoopbackCertificate m_Certificate;
    ChildProcess m_Process;
};

} // namespace Testing
