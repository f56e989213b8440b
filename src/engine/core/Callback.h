#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

// A function to call later, with its owner: `{this, [this](int n) { ... }}` or `{this, &Dialog::Close}`.
// The function may leave out all the arguments. Calling an empty callback, or one whose owner is gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires std::is_invocable_v<Function&, Args...> Callback(Owner owner, Function function)
        : m_Owner(owner), m_Function(std::move(function))
    {
    }

    template <class Function>
    requires(!std::is_invocable_v<Function&, Args...> && std::is_invocable_v<Function&>)
        Callback(Owner owner, Function function)
        : m_Owner(owner), m_Function([function = std::move(function)](Args...) mutable { function(); })
    {
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* object, Method method)
        : Callback(Owner(object), std::bind_front(method, object))
    {
    }

    void operator()(Args... args) const
    {
        if (*this)
            m_Function(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return m_Function && m_Owner.IsAlive(); }
    Owner GetOwner() const { return m_Owner; }

private:
    Owner m_Owner;
    std::function<void(Args...)> m_Function;
};

} // namespace Engine
