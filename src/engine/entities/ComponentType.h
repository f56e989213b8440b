#pragma once

#include "engine/entities/Entity.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

// The component that holds an entity's ordered list of `Element`s. An element type declares
// `static constexpr bool IsBufferElement = true`, so that using it as a component by itself does not compile.
template <class Element>
using Buffer = std::vector<Element>;

// What the store must know to keep values of a type that it cannot name.
struct ComponentInfo {
    size_t Size;
    const std::type_info* Name;
    // Makes a copy of `source`, or the default value when it is null.
    void (*Construct)(void* place, const void* source);
    void (*Destroy)(void* value);
    void (*Relink)(void* value, const EntityCopies& copies);
    // Given when the type is first added to an entity. Until then it names the pool that is always empty.
    uint32_t PoolIndex;
};

namespace Detail {

template <class T>
void Construct(void* place, const void* source)
{
    if (source)
        ::new (place) T(*static_cast<const T*>(source));
    else
        ::new (place) T();
}

template <class T>
void Destroy(void* value)
{
    static_cast<T*>(value)->~T();
}

// Null for the types that need no destruction.
template <class T>
constexpr auto DestroyerOf() -> void (*)(void*)
{
    if constexpr (std::is_trivially_destructible_v<T>)
        return nullptr;
    else
        return &Destroy<T>;
}

template <class T>
constexpr auto RelinkerOf() -> void (*)(void*, const EntityCopies&)
{
    if constexpr (requires { &T::Relink; }) {
        return [](void* value, const EntityCopies& copies) { static_cast<T*>(value)->Relink(copies); };
    } else if constexpr (requires { &T::value_type::Relink; }) {
        return [](void* buffer, const EntityCopies& copies) {
            for (auto& element : *static_cast<T*>(buffer))
                element.Relink(copies);
        };
    } else {
        return nullptr;
    }
}

template <class T>
constexpr ComponentInfo DescribeComponent()
{
    static_assert(std::is_class_v<T>, "A component is a struct.");
    static_assert(alignof(T) <= alignof(std::max_align_t));
    static_assert(
        !requires { T::IsBufferElement; }, "This type is an element: name its Buffer<> instead.");
    return {sizeof(T), &typeid(T), &Construct<T>, DestroyerOf<T>(), RelinkerOf<T>(), 0};
}

template <class T>
inline constinit ComponentInfo InfoOf = DescribeComponent<T>();

} // namespace Detail

// A component type as a value, which a component may hold. The default is no type.
struct ComponentType {
    ComponentInfo* Info = nullptr;

    template <class T>
    static constexpr ComponentType Of()
    {
        return {&Detail::InfoOf<std::remove_const_t<T>>};
    }

    explicit operator bool() const { return Info != nullptr; }
    bool operator==(const ComponentType&) const = default;
};

} // namespace Engine
