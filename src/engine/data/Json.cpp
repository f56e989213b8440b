/*
 * Stores a JSON value as a variant whose active alternative is its kind. Const accessors check the
 * kind and hand out a fallback or a shared empty value on a mismatch, while the editing functions
 * change the kind to fit. Objects are vectors of members, so a lookup by key is a linear search,
 * and Edit, Set, Take and Merge build on it.
 */
#include "engine/data/Json.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

template <class T, class Variant>
const T& ValueOrEmpty(const Variant& variant)
{
    // Never deleted, so references to it stay valid even while other statics are destroyed at
    // exit.
    static const T& empty = *new T;
    const T* value = std::get_if<T>(&variant);
    return value ? *value : empty;
}

template <class T, class Variant>
T& ValueOrMake(Variant& variant)
{
    T* value = std::get_if<T>(&variant);
    return value ? *value : variant.template emplace<T>();
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_Value(value) {}
Json::Json(int64_t value) : m_Value(value) {}
Json::Json(double value) : m_Value(value) {}
Json::Json(std::string value) : m_Value(std::move(value)) {}
Json::Json(std::string_view value) : m_Value(std::string(value)) {}
// Without this overload a string literal would become a bool, since the built-in pointer
// conversion wins over one through a string class.
Json::Json(const char* value) : m_Value(std::string(value)) {}
Json::Json(Bytes value) : m_Value(std::move(value)) {}
Json::Json(Array value) : m_Value(std::move(value)) {}
Json::Json(Object value) : m_Value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The parameter is a value of its own, so a value can be assigned one of its own children: the
// child is copied before the old content goes.
Json& Json::operator=(Json other) noexcept
{
    m_Value = std::move(other.m_Value);
    return *this;
}

bool Json::operator==(const Json& other) const
{
    // Kinds must match too: integer 1 differs from double 1.0, and objects with the same members
    // in another order are unequal.
    return m_Value == other.m_Value;
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::monostate>(m_Value);
}

bool Json::IsBool() const
{
    return std::holds_alternative<bool>(m_Value);
}

bool Json::IsInteger() const
{
    return std::holds_alternative<int64_t>(m_Value);
}

bool Json::IsNumber() const
{
    return IsInteger() || std::holds_alternative<double>(m_Value);
}

bool Json::IsString() const
{
    return std::holds_alternative<std::string>(m_Value);
}

bool Json::IsBytes() const
{
    return std::holds_alternative<Bytes>(m_Value);
}

bool Json::IsArray() const
{
    return std::holds_alternative<Array>(m_Value);
}

bool Json::IsObject() const
{
    return std::holds_alternative<Object>(m_Value);
}

bool Json::AsBool(bool fallback) const
{
    return IsBool() ? std::get<bool>(m_Value) : fallback;
}

int64_t Json::AsInteger(int64_t fallback) const
{
    if (IsInteger())
        return std::get<int64_t>(m_Value);
    // NAN stands for "not a number kind" and fails the comparison below, as do infinities and
    // anything from 2^63 up, which the cast could not represent. Fractions are cut toward zero:
    // 2.9 gives 2, -2.9 gives -2.
    const double number = AsNumber(NAN);
    return std::abs(number) < 0x1p63 ? static_cast<int64_t>(number) : fallback;
}

double Json::AsNumber(double fallback) const
{
    if (IsInteger())
        return static_cast<double>(std::get<int64_t>(m_Value));
    return IsNumber() ? std::get<double>(m_Value) : fallback;
}

const std::string& Json::AsString() const
{
    return ValueOrEmpty<std::string>(m_Value);
}

const Bytes& Json::AsBytes() const
{
    return ValueOrEmpty<Bytes>(m_Value);
}

const Json::Array& Json::Items() const
{
    return ValueOrEmpty<Array>(m_Value);
}

const Json::Object& Json::Members() const
{
    return ValueOrEmpty<Object>(m_Value);
}

Json::Array& Json::EditItems()
{
    return ValueOrMake<Array>(m_Value);
}

Json::Object& Json::EditMembers()
{
    return ValueOrMake<Object>(m_Value);
}

const Json* Json::Find(std::string_view key) const
{
    // Of duplicate keys, the first is found.
    const auto found = std::ranges::find(Members(), key, &Member::Key);
    return found == Members().end() ? nullptr : &found->Value;
}

Json* Json::Find(std::string_view key)
{
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const
{
    static const Json& null = *new Json;
    const Json* found = Find(key);
    return found ? *found : null;
}

Json& Json::Edit(std::string_view key)
{
    if (Json* found = Find(key))
        return *found;
    // On a value that is no object, Find saw no members, and EditMembers now discards the old
    // content. The returned reference lasts until the member vector next grows or shrinks.
    return EditMembers().emplace_back(Member{std::string(key), {}}).Value;
}

Json& Json::Set(std::string_view key, Json value)
{
    Edit(key) = std::move(value);
    return *this;
}

Json Json::Take(std::string_view key)
{
    Json* found = Find(key);
    if (!found)
        return {};
    Json value = std::move(*found);
    // Removes duplicates of the key as well, though just the first one's value is returned.
    std::erase_if(EditMembers(), [key](const Member& member) { return member.Key == key; });
    return value;
}

void Json::Merge(const Json& overlay)
{
    if (!IsObject() || !overlay.IsObject()) {
        *this = overlay;
        return;
    }
    // A key that is new here starts as null and is then replaced by the overlay's value.
    // {"a":{"x":1,"y":2}} under {"a":{"y":3},"b":4} becomes {"a":{"x":1,"y":3},"b":4}. Arrays are
    // replaced whole, and a null in the overlay overwrites instead of removing.
    for (const Member& member : overlay.Members())
        Edit(member.Key).Merge(member.Value);
}

} // namespace Engine
