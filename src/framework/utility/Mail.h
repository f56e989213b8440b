#pragma once

#include "engine/core/Callback.h"
#include "framework/Framework.h"

#include <filesystem>
#include <vector>

// Mails the makers, with the "Mail" settings of the build configuration. These return at once; a failure is logged and
// does not call back.
namespace QuorvexFramework::Utility::Mail {

void SendEmail(const std::string& subject, const std::string& body, Callback<> onSent);
void SendEmail(const std::string& subject, const std::vector<std::filesystem::path>& attachments,
               const std::string& body, Callback<> onSent);

} // namespace QuorvexFramework::Utility::Mail
