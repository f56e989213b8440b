#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using Bytes = std::vector<uint8_t>;

// Data that cannot be used: malformed, missing or of the wrong shape. The message says where.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A JSON or CBOR value. Objects keep the order of their members. Reading never throws: a value of another kind,
// or a missing member, reads as null, zero or empty.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    static constexpr int DeepestNesting = 100;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<int64_t>(value))
    {
    }
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Bytes value);
    Json(Array value);
    Json(Object value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // Both throw `DataError`, naming `source` and the place. Text may hold // and /* */ comments.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    static Json ParseCbor(std::span<const uint8_t> bytes, std::string_view source = "CBOR");

    // An indent below zero gives one line.
    std::string ToText(int indent = -1) const;
    Bytes ToCbor() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsBytes() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    int64_t AsInteger(int64_t fallback = 0) const;
    double AsNumber(double fallback = 0) const;
    const std::string& AsString() const;
    const Bytes& AsBytes() const;
    const Array& Items() const;
    const Object& Members() const;

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;

    // These turn a value of another kind into an empty array or object first.
    Array& EditItems();
    Object& EditMembers();
    Json& Edit(std::string_view key);
    Json& Set(std::string_view key, Json value);

    // Removes a member and gives its value, or null.
    Json Take(std::string_view key);

    // Lays `overlay` over this value: objects member by member, anything else by replacing it.
    void Merge(const Json& overlay);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Bytes, Array, Object> m_Value;
};

struct Json::Member {
    std::string Key;
    Json Value;

    bool operator==(const Member&) const = default;
};

} // namespace Engine
