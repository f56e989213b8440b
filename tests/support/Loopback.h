#pragma once

#include "support/TemporaryFolder.h"

#include <functional>
#include <string>

namespace Testing {

// A new self-signed certificate for 127.0.0.1 and its key, as PEM files.
class LoopbackCertificate {
public:
    LoopbackCertificate();

    std::string File() const { return m_Folder / "certificate.pem"; }
    std::string KeyFile() const { return m_Folder / "key.pem"; }

private:
    TemporaryFolder m_Folder;
};

// Steps frames while something real happens on another thread. Gives false after a minute of real time.
[[nodiscard]] bool StepUntilAnswered(const std::function<bool()>& condition);

} // namespace Testing
