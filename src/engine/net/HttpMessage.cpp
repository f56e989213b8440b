/*
 * Reads single fields and headers out of messages and decides which addresses count as web
 * addresses. Form names must match exactly, while header names and schemes match in any case.
 */
#include "engine/net/HttpMessage.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    // The unsigned parameter matters, since std::tolower is undefined for the negative values that
    // a plain char can hold.
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

} // namespace

std::string HttpRequest::Field(std::string_view name) const
{
    const auto field = std::ranges::find(Form, name, &FormField::Name);
    return field == Form.end() ? "" : field->Value;
}

std::string HttpResponse::Header(std::string_view name) const
{
    for (const auto& [headerName, value] : Headers)
        if (EqualsIgnoringCase(headerName, name))
            return value;
    return {};
}

bool IsWebAddress(std::string_view url)
{
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && EqualsIgnoringCase(url.substr(0, scheme.size()), scheme);
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(url, [](unsigned char character) { return character <= ' '; });
}

} // namespace Engine
