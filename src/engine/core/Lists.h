#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

template <class List, class T>
bool Contains(const List& list, const T& value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Appends the value unless the list holds it, and tells whether it did.
template <class T>
bool AddIfAbsent(std::vector<T>& list, const std::type_identity_t<T>& value)
{
    const bool isAbsent = !Contains(list, value);
    if (isAbsent)
        list.push_back(value);
    return isAbsent;
}

// Removes the first element equal to the value, and tells whether there was one.
template <class T>
bool RemoveFirst(std::vector<T>& list, const std::type_identity_t<T>& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

// A copy with the elements that pass the test.
template <class T, class Test>
std::vector<T> Filtered(const std::vector<T>& list, Test test)
{
    std::vector<T> passed;
    std::copy_if(list.begin(), list.end(), std::back_inserter(passed), test);
    return passed;
}

} // namespace Engine
