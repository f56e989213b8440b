#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

// Tells whether some object still exists. It is a plain value that stays safe to ask after the object is gone.
class Lifetime {
public:
    constexpr Lifetime() = default;

    bool IsAlive() const { return m_Slot == 0 ? m_Generation != 0 : s_Generations[m_Slot] == m_Generation; }
    bool operator==(const Lifetime&) const = default;

    static constexpr Lifetime Endless() { return {0, 1}; }

private:
    friend class Tracked;
    constexpr Lifetime(uint32_t slot, uint32_t generation) : m_Slot(slot), m_Generation(generation) {}

    inline static const uint32_t* s_Generations = nullptr;
    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;
};

// Base of everything that handles point at and that owns callbacks and routines. Main thread only.
// A copy is a new object with a lifetime of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime GetLifetime() const { return m_Lifetime; }

    // Counts as gone for every handle, callback and routine so far; later ones work as usual.
    void RenewLifetime();

private:
    Lifetime m_Lifetime;
};

[[noreturn]] void ThrowNullHandle();

// A weak pointer that reads as null once its object is gone. Following a null one throws.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T* object) : m_Object(object), m_Lifetime(object ? object->GetLifetime() : Lifetime{}) {}
    Handle(T& object) : Handle(&object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : m_Object(other.Get()), m_Lifetime(other.GetLifetime())
    {
    }

    T* Get() const { return m_Lifetime.IsAlive() ? m_Object : nullptr; }
    Lifetime GetLifetime() const { return m_Lifetime; }

    explicit operator bool() const { return m_Lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!m_Lifetime.IsAlive())
            ThrowNullHandle();
        return m_Object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Object = nullptr;
    Lifetime m_Lifetime;
};

// Whom a callback, routine, tween or load belongs to: it is dropped when its owner is gone. Pass `this` or a handle.
class Owner : public Lifetime {
public:
    constexpr Owner() = default;
    constexpr Owner(Lifetime lifetime) : Lifetime(lifetime) {}
    Owner(const Tracked* object) : Lifetime(object ? object->GetLifetime() : Lifetime{}) {}
    Owner(const Tracked& object) : Lifetime(object.GetLifetime()) {}

    template <class T>
    Owner(const Handle<T>& handle) : Lifetime(handle.GetLifetime())
    {
    }
};

// The owner of code that captures nothing which could go away.
inline constexpr Owner Forever = Lifetime::Endless();

} // namespace Engine
