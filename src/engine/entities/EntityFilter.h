#pragma once

#include "engine/entities/ComponentType.h"

#include <span>

namespace Engine {

// Selects the entities that have all of some component types, any of some others and none of a third set.
class EntityFilter {
public:
    static constexpr int MaxTypesPerSet = 16;

    template <class... Components>
    EntityFilter& All()
    {
        (m_All.Add(ComponentType::Of<Components>()), ...);
        return *this;
    }

    template <class... Components>
    EntityFilter& Any()
    {
        (m_Any.Add(ComponentType::Of<Components>()), ...);
        return *this;
    }

    template <class... Components>
    EntityFilter& None()
    {
        (m_None.Add(ComponentType::Of<Components>()), ...);
        return *this;
    }

private:
    friend class QueryCore;

    class TypeSet {
    public:
        void Add(ComponentType type);
        std::span<ComponentInfo* const> Types() const { return {m_Types, m_Count}; }

    private:
        ComponentInfo* m_Types[MaxTypesPerSet];
        size_t m_Count = 0;
    };

    TypeSet m_All;
    TypeSet m_Any;
    TypeSet m_None;
};

} // namespace Engine
