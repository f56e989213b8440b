#pragma once

// What the authoring tools do to the lists of records as they are edited.

#include "engine/core/Crypto.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Gloamrun {

// Appends a record whose `Id` follows the highest of the list, or is `firstId` in an empty list.
template <class T>
T& AddWithNextId(std::vector<T>& records, int firstId = 0)
{
    const int id = records.empty() ? firstId : std::ranges::max(records, {}, &T::Id).Id + 1;
    T& added = records.emplace_back();
    added.Id = id;
    return added;
}

// After a change of a list: gives its last record a fresh GUID when that one's is empty or another's too.
template <class T, class Field>
void ResetRepeatId(std::vector<T>& records, Field guid)
{
    const auto key = [guid](T& record) -> std::string& {
        if constexpr (requires { *record; })
            return std::invoke(guid, *record);
        else
            return std::invoke(guid, record);
    };
    if (records.empty())
        return;
    std::string& last = key(records.back());
    if (last.empty() || std::any_of(records.begin(), records.end() - 1, [&](T& other) { return key(other) == last; }))
        last = Engine::Crypto::NewGuid();
}

} // namespace Gloamrun
