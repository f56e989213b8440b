// Json to and from text and CBOR. This is the one file that pays for the JSON library's header.

#include "engine/data/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Library = nlohmann::ordered_json;

// A byte of input can become a whole value in memory, so hostile input is bounded by values as well as by size.
constexpr size_t MostValues = 4'000'000;

// Builds a value from the parser's events. Lengths that the input claims are never trusted.
class Builder final : public nlohmann::json_sax<Library> {
public:
    Json Result;
    std::string Error;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override
    {
        return value <= INT64_MAX ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Bytes(std::move(value))); }
    bool start_object(size_t) override { return Open(Json::Object{}); }
    bool start_array(size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override
    {
        m_Open.back().EditMembers().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        // The library starts its messages with an error code in brackets.
        const std::string_view message = error.what();
        return Refuse(message.substr(message.find("] ") + 2));
    }

private:
    bool Refuse(std::string_view reason)
    {
        Error = reason;
        return false;
    }

    bool Put(Json value)
    {
        if (++m_ValueCount > MostValues)
            return Refuse("too many values");
        if (m_Open.empty())
            Result = std::move(value);
        else if (m_Open.back().IsArray())
            m_Open.back().EditItems().push_back(std::move(value));
        else
            m_Open.back().EditMembers().back().Value = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        if (m_Open.size() >= Json::DeepestNesting)
            return Refuse("nested too deeply");
        m_Open.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        Json container = std::move(m_Open.back());
        m_Open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> m_Open;
    size_t m_ValueCount = 0;
};

// The library reads a chunked text by recursing without telling its listener, so a run of chunk openers would
// overflow the stack. Nothing that we write is chunked: walk the item heads and refuse those.
bool HasChunkedText(std::span<const uint8_t> bytes)
{
    constexpr int ByteString = 2, TextString = 3, FirstSizedArgument = 24, LastSizedArgument = 27, Indefinite = 31;
    for (size_t at = 0; at < bytes.size();) {
        const int type = bytes[at] >> 5;
        const int info = bytes[at++] & 0x1f;
        uint64_t argument = info;
        if (info >= FirstSizedArgument && info <= LastSizedArgument) {
            argument = 0;
            for (int left = 1 << (info - FirstSizedArgument); left > 0 && at < bytes.size(); --left)
                argument = argument << 8 | bytes[at++];
        }
        if (type != ByteString && type != TextString)
            continue;
        if (info == Indefinite)
            return true;
        at += std::min<uint64_t>(argument, bytes.size());
    }
    return false;
}

Json Build(std::span<const uint8_t> input, Library::input_format_t format, std::string_view source)
{
    Builder builder;
    if (!Library::sax_parse(input.data(), input.data() + input.size(), &builder, format, true, true))
        throw DataError(fmt::format("{}: {}", source, builder.Error));
    return std::move(builder.Result);
}

Library ToLibrary(const Json& value)
{
    if (value.IsBool())
        return value.AsBool();
    if (value.IsInteger())
        return value.AsInteger();
    if (value.IsNumber())
        return value.AsNumber();
    if (value.IsString())
        return value.AsString();
    if (value.IsBytes())
        return Library::binary(value.AsBytes());
    if (value.IsArray()) {
        Library::array_t items;
        for (const Json& item : value.Items())
            items.push_back(ToLibrary(item));
        return items;
    }
    if (value.IsObject()) {
        Library::object_t members;
        members.reserve(value.Members().size());
        for (const Json::Member& member : value.Members())
            members.emplace_back(member.Key, ToLibrary(member.Value));
        return members;
    }
    return nullptr;
}

} // namespace

Json Json::Parse(std::string_view text, std::string_view source)
{
    return Build({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, Library::input_format_t::json, source);
}

Json Json::ParseCbor(std::span<const uint8_t> bytes, std::string_view source)
{
    if (HasChunkedText(bytes))
        throw DataError(fmt::format("{}: chunked texts are not supported", source));
    return Build(bytes, Library::input_format_t::cbor, source);
}

std::string Json::ToText(int indent) const
{
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

Bytes Json::ToCbor() const
{
    return Library::to_cbor(ToLibrary(*this));
}

} // namespace Engine
