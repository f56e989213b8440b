#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// A field with a file name carries a file's bytes, and makes its whole form a multipart one.
struct FormField {
    std::string Name;
    std::string Value;
    std::string FileName;
};
using HttpForm = std::vector<FormField>;

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    // What a POST sends.
    HttpForm Form;
    // What a PUT sends.
    std::string Body;
    HttpHeaders Headers;
    // Real time for the whole exchange.
    double TimeoutSeconds = 20;
    // A longer answer is a failure.
    size_t SizeLimit = 16 << 20;

    static HttpRequest Get(std::string url) { return {.Url = std::move(url)}; }
    static HttpRequest Post(std::string url, HttpForm form)
    {
        return {.Method = HttpMethod::Post, .Url = std::move(url), .Form = std::move(form)};
    }
    static HttpRequest Put(std::string url, std::string body)
    {
        return {.Method = HttpMethod::Put, .Url = std::move(url), .Body = std::move(body)};
    }

    // The value of the form's first field of this name, or the empty text.
    std::string Field(std::string_view name) const;
};

struct HttpResponse {
    // 0 when no answer came.
    int Status = 0;
    // After a failure, whatever had arrived.
    std::string Body;
    HttpHeaders Headers;
    // Empty unless the network failed or the status is no success. It never quotes the address, which may be secret.
    std::string Error;

    static HttpResponse Ok(std::string body) { return {.Status = 200, .Body = std::move(body)}; }
    static HttpResponse Failure(std::string error) { return {.Error = std::move(error)}; }

    bool Failed() const { return !Error.empty(); }
    // The name's case does not matter; a missing header is empty.
    std::string Header(std::string_view name) const;
};

// Whether the address is an http or https one. Nothing else that a server names may be fetched or opened.
bool IsWebAddress(std::string_view url);

} // namespace Engine
