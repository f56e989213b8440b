/*
 * Turns a request into a libcurl transfer and its outcome into one answer. The constructor of the
 * transfer sets every option from the request, `Receive` gathers the body piece by piece, and
 * `Finish` adds the status, headers and error before it hands the response over.
 */
#include "engine/net/NetworkTransport.h"

#include "engine/net/CurlTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr long MostRedirects = 5;

std::string Escape(const std::string& text)
{
    // libcurl allocates the escaped text, so it has to be released with curl_free, here after the
    // return value has been copied from it.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

// Fields a = "1" and b = "x y" become "a=1&b=x%20y". The equals sign leaves the body non-empty
// after the first field, even one without name and value, so the separator is right from the
// second on.
std::string UrlEncode(const HttpForm& form)
{
    std::string body;
    for (const FormField& field : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(field.Name), Escape(field.Value));
    return body;
}

class HttpTransfer : public CurlTransfer {
public:
    HttpTransfer(const HttpRequest& request, const std::string& authoritiesFile, HttpTransport::Answer answer)
        : CurlTransfer(request.Url, request.TimeoutSeconds, authoritiesFile),
          m_SizeLimit(request.SizeLimit),
          m_Answer(std::move(answer))
    {
        curl_easy_setopt(Easy(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Easy(), CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(Easy(), CURLOPT_WRITEDATA, this);
        // Asking leave before a large upload only costs a round trip.
        AddHeader("Expect:");
        for (const auto& [name, value] : request.Headers)
            AddHeader(name + ":" + value);

        switch (request.Method) {
        case HttpMethod::Get:
            FollowRedirects(request.Url);
            break;
        case HttpMethod::Post:
            SetForm(request.Form);
            break;
        case HttpMethod::Put:
            // `SetBody` makes libcurl send a POST; this changes the method's name and leaves the
            // rest of the sending as it is.
            curl_easy_setopt(Easy(), CURLOPT_CUSTOMREQUEST, "PUT");
            // Takes away the form type that libcurl would add; a signed storage address may forbid any type.
            AddHeader("Content-Type:");
            SetBody(request.Body);
            break;
        }
    }

    void Finish(std::string error) override
    {
        long status = 0;
        curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
        m_Response.Status = static_cast<int>(status);
        // The -1 picks the last answer of the exchange, so headers of the redirects before it are
        // left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(Easy(), CURLH_HEADER, -1, header));)
            m_Response.Headers.emplace_back(header->name, header->value);
        // An error set by `Receive` stays, because it tells more than the write error that libcurl
        // reports for the same abort.
        if (!m_Response.Failed())
            m_Response.Error = std::move(error);
        m_Answer(std::move(m_Response));
    }

private:
    static size_t Receive(char* bytes, size_t, size_t count, HttpTransfer* transfer)
    {
        HttpResponse& response = transfer->m_Response;
        // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, a piece of 2 fits and a piece of 3 ends the transfer, with the 8 bytes
        // kept.
        if (count > transfer->m_SizeLimit - response.Body.size()) {
            response.Error = fmt::format("The answer is longer than {} bytes", transfer->m_SizeLimit);
            return CURL_WRITEFUNC_ERROR;
        }
        response.Body.append(bytes, count);
        return count;
    }

    void FollowRedirects(const std::string& url)
    {
        const bool isPlain = curl_strnequal(url.c_str(), "http:", 5);
        curl_easy_setopt(Easy(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(Easy(), CURLOPT_MAXREDIRS, MostRedirects);
        curl_easy_setopt(Easy(), CURLOPT_REDIR_PROTOCOLS_STR, isPlain ? "http,https" : "https");
    }

    void SetForm(const HttpForm& form)
    {
        // An empty form passes this test too and is sent as an empty body.
        if (std::ranges::all_of(form, &std::string::empty, &FormField::FileName))
            return SetBody(UrlEncode(form));
        for (const FormField& field : form)
            AddPart(field.Name, field.FileName, field.Value);
    }

    void SetBody(const std::string& body)
    {
        // The size has to be set first: libcurl copies the body during the next call and would
        // otherwise stop at the first zero byte.
        curl_easy_setopt(Easy(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(Easy(), CURLOPT_COPYPOSTFIELDS, body.data());
    }

    size_t m_SizeLimit;
    HttpTransport::Answer m_Answer;
    HttpResponse m_Response;
};

} // namespace

void NetworkTransport::Send(const HttpRequest& request, Answer answer)
{
    CurlTransfer::Start(std::make_unique<HttpTransfer>(request, m_AuthoritiesFile, std::move(answer)));
}

} // namespace Engine
