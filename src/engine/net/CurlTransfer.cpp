#include "engine/net/CurlTransfer.h"

#include <curl/curl.h>
#include <signal.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr int LongestSleepMilliseconds = 60'000;

class Worker {
public:
    static Worker& Instance()
    {
        static Worker worker;
        return worker;
    }

    void Add(std::unique_ptr<CurlTransfer> transfer)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Waiting.push_back(std::move(transfer));
        curl_multi_wakeup(m_Multi);
    }

private:
    Worker()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // TLS writes to a connection that the peer has cut would otherwise end the game.
        signal(SIGPIPE, SIG_IGN);
        m_Multi = curl_multi_init();
        m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~Worker()
    {
        m_Thread.request_stop();
        curl_multi_wakeup(m_Multi);
        m_Thread.join();
        for (const auto& [easy, transfer] : m_Running)
            curl_multi_remove_handle(m_Multi, easy);
        m_Running.clear();
        curl_multi_cleanup(m_Multi);
    }

    void Run(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            AdmitWaiting();
            int runningCount = 0;
            curl_multi_perform(m_Multi, &runningCount);
            ReportFinished();
            curl_multi_poll(m_Multi, nullptr, 0, LongestSleepMilliseconds, nullptr);
        }
    }

    void AdmitWaiting()
    {
        const std::scoped_lock lock(m_Mutex);
        for (std::unique_ptr<CurlTransfer>& transfer : std::exchange(m_Waiting, {})) {
            CURL* easy = transfer->Easy();
            curl_multi_add_handle(m_Multi, easy);
            m_Running[easy] = std::move(transfer);
        }
    }

    void ReportFinished()
    {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &remaining)) {
            const CURLcode result = message->data.result;
            const auto finished = m_Running.extract(message->easy_handle);
            curl_multi_remove_handle(m_Multi, finished.key());
            finished.mapped()->Finish(result == CURLE_OK ? "" : curl_easy_strerror(result));
        }
    }

    CURLM* m_Multi = nullptr;
    std::mutex m_Mutex;
    std::vector<std::unique_ptr<CurlTransfer>> m_Waiting;
    std::map<CURL*, std::unique_ptr<CurlTransfer>> m_Running;
    std::jthread m_Thread;
};

} // namespace

CurlTransfer::CurlTransfer(const std::string& url, double timeoutSeconds, const std::string& authoritiesFile)
{
    // The worker initializes the library.
    Worker::Instance();
    m_Easy = curl_easy_init();
    curl_easy_setopt(m_Easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
    curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
    // Neither a time-out nor quitting waits for a name look-up that hangs.
    curl_easy_setopt(m_Easy, CURLOPT_QUICK_EXIT, 1L);
    if (!authoritiesFile.empty())
        curl_easy_setopt(m_Easy, CURLOPT_CAINFO, authoritiesFile.c_str());
}

CurlTransfer::~CurlTransfer()
{
    curl_easy_cleanup(m_Easy);
    curl_mime_free(m_Parts);
    curl_slist_free_all(m_Headers);
    curl_slist_free_all(m_Recipients);
}

void CurlTransfer::Start(std::unique_ptr<CurlTransfer> transfer)
{
    if (transfer->m_Parts)
        curl_easy_setopt(transfer->m_Easy, CURLOPT_MIMEPOST, transfer->m_Parts);
    curl_easy_setopt(transfer->m_Easy, CURLOPT_HTTPHEADER, transfer->m_Headers);
    curl_easy_setopt(transfer->m_Easy, CURLOPT_MAIL_RCPT, transfer->m_Recipients);
    Worker::Instance().Add(std::move(transfer));
}

void CurlTransfer::AddHeader(const std::string& line)
{
    m_Headers = curl_slist_append(m_Headers, line.substr(0, line.find_first_of("\r\n")).c_str());
}

void CurlTransfer::AddRecipient(const std::string& address)
{
    m_Recipients = curl_slist_append(m_Recipients, address.c_str());
}

void CurlTransfer::AddPart(const std::string& name, const std::string& fileName, const std::string& content,
                           const char* type, const char* encoding)
{
    if (!m_Parts)
        m_Parts = curl_mime_init(m_Easy);
    curl_mimepart* part = curl_mime_addpart(m_Parts);
    curl_mime_name(part, name.empty() ? nullptr : name.c_str());
    curl_mime_filename(part, fileName.empty() ? nullptr : fileName.c_str());
    curl_mime_data(part, content.data(), content.size());
    curl_mime_type(part, type);
    curl_mime_encoder(part, encoding);
}

} // namespace Engine
