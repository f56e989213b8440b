#pragma once

#include <memory>
#include <string>

struct curl_mime;
struct curl_slist;

namespace Engine {

// One exchange through libcurl. All of them share one worker thread, so that neither a slow peer nor a handshake ever
// holds up a frame. Exchanges that are still running when the process ends are dropped.
class CurlTransfer {
public:
    // Certificates and host names are always checked: against the system's authorities unless a file names others.
    CurlTransfer(const std::string& url, double timeoutSeconds, const std::string& authoritiesFile);
    virtual ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    static void Start(std::unique_ptr<CurlTransfer> transfer);

    void* Easy() const { return m_Easy; }

    // Runs on the worker thread. The error is empty after a success.
    virtual void Finish(std::string error) = 0;

protected:
    void AddHeader(const std::string& line);
    void AddRecipient(const std::string& address);
    // Adds a part to a multipart body. Empty names are left out.
    void AddPart(const std::string& name, const std::string& fileName, const std::string& content,
                 const char* type = nullptr, const char* encoding = nullptr);

private:
    void* m_Easy;
    curl_slist* m_Headers = nullptr;
    curl_slist* m_Recipients = nullptr;
    curl_mime* m_Parts = nullptr;
};

} // namespace Engine
