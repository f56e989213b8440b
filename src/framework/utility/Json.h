#pragma once

#include "engine/data/Fields.h"
#include "framework/Framework.h"

namespace QuorvexFramework::Utility {
namespace Json {

template <class T>
std::string ToJson(const T& object)
{
    return Engine::ToJson(object).ToText();
}

// Skips unknown members; malformed text and members of the wrong kind throw `DataError`.
template <class T>
T ToObject(std::string_view text)
{
    return FromJson<T>(Engine::Json::Parse(text), "JSON", ReadMode::Tolerant);
}

} // namespace Json

namespace Copy {

template <class T>
T DeepCopyByReflect(const T& object)
{
    return DeepCopy(object);
}

} // namespace Copy
} // namespace QuorvexFramework::Utility
