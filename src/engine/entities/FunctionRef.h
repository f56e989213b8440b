#pragma once

namespace Engine {

template <class Signature>
class FunctionRef;

// Lends a callable to a function for the length of one call. It neither copies nor allocates.
template <class... Args>
class FunctionRef<void(Args...)> {
public:
    template <class Function>
    FunctionRef(const Function& function)
        : m_Function(&function),
          m_Call([](const void* lent, Args... args) { (*static_cast<const Function*>(lent))(args...); })
    {
    }

    void operator()(Args... args) const { m_Call(m_Function, args...); }

private:
    const void* m_Function;
    void (*m_Call)(const void*, Args...);
};

} // namespace Engine
