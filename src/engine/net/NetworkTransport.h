#pragma once

#include "engine/net/HttpTransport.h"

namespace Engine {

// Real HTTP and HTTPS. Only a GET follows redirects, and never from HTTPS to plain HTTP.
class NetworkTransport : public HttpTransport {
public:
    // The file, in PEM form, replaces the system's list of certificate authorities.
    explicit NetworkTransport(std::string authoritiesFile = {}) : m_AuthoritiesFile(std::move(authoritiesFile)) {}

    void Send(const HttpRequest& request, Answer answer) override;

private:
    std::string m_AuthoritiesFile;
};

} // namespace Engine
