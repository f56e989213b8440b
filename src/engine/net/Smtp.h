#pragma once

#include "engine/core/Callback.h"
#include "engine/data/Record.h"

#include <string>
#include <vector>

namespace Engine {

// Where and as whom mail is sent. The account is also the sender's address.
struct MailSettings {
    std::string Host;
    int Port = 587;
    std::string Account;
    std::string Password;
    std::vector<std::string> Recipients;
    // A PEM file that replaces the system's list of certificate authorities.
    std::string AuthoritiesFile;

    FIELDS(Host, Port, Account, Password, Recipients, AuthoritiesFile)
};

struct MailMessage {
    struct Attachment {
        std::string FileName;
        std::string Content;
    };

    std::string Subject;
    std::string Body;
    std::vector<Attachment> Attachments;
};

// Sends nothing, not even the password, unless the connection could be upgraded to TLS with a trusted certificate.
// `done` runs on the main thread on a later frame, with the error, which is empty after a success.
void SendMail(const MailSettings& settings, const MailMessage& message, Callback<const std::string&> done);

} // namespace Engine
