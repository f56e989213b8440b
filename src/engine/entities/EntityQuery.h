#pragma once

#include "engine/entities/EntityFilter.h"
#include "engine/entities/EntityStore.h"
#include "engine/entities/FunctionRef.h"

#include <bit>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

// The entity that a loop is visiting, and its place among the query's matches, counted from 0.
struct QueryRow {
    Engine::Entity Entity;
    int Index = 0;

    operator Engine::Entity() const { return Entity; }
};

// The side of a query that needs no types. Entities match in the order of their slots; templates never match.
class QueryCore {
public:
    explicit QueryCore(const EntityStore& store) : m_Store(store) {}
    QueryCore(const EntityStore& store, const EntityFilter& filter) : m_Store(store), m_Filter(filter) {}

    int Count() const;
    bool IsEmpty() const { return !First(); }
    // Null when nothing matches.
    Entity First() const;
    std::vector<Entity> Entities() const;

protected:
    // Matches among the 64 slots of one presence word.
    struct Run {
        uint64_t Bits;
        uint32_t FirstSlot;
        int FirstIndex;
    };

    void VisitInOrder(FunctionRef<void(Run)> visit) const;
    void VisitInParallel(int batchSize, FunctionRef<void(Run)> visit) const;
    // The runs of each batch of a parallel loop together. The batches do not depend on the number of threads.
    void VisitBatchesInParallel(int batchSize, FunctionRef<void(std::span<const Run>)> visit) const;

    template <class T>
    T* Column(uint32_t firstSlot) const
    {
        return m_Store.PoolOf(ComponentType::Of<T>()).template At<T>(firstSlot);
    }
    Entity EntityAt(uint32_t slot) const { return {slot, m_Store.m_Versions[slot]}; }
    uint64_t ChangeCount() const { return m_Store.m_ChangeCount; }
    bool Matches(uint32_t slot) const;

    const EntityStore& m_Store;
    EntityFilter m_Filter;

private:
    class Matcher;

    class RunList;

    void FindRuns(int maxRunLength, std::vector<Run>& runs) const;
};

// The entities that have all of `Components`, narrowed by further filters. A loop's function takes a reference to
// each of the components, after an `Entity` or a `QueryRow` if it wants one.
template <class... Components>
class EntityQuery : public QueryCore {
public:
    static constexpr int DefaultBatchSize = 64;

    explicit EntityQuery(const EntityStore& store) : QueryCore(store) { m_Filter.All<Components...>(); }

    template <class... Required>
    EntityQuery& All()
    {
        m_Filter.All<Required...>();
        return *this;
    }

    template <class... Alternatives>
    EntityQuery& Any()
    {
        m_Filter.Any<Alternatives...>();
        return *this;
    }

    template <class... Excluded>
    EntityQuery& None()
    {
        m_Filter.None<Excluded...>();
        return *this;
    }

    // Visits on this thread the entities that match now. The function may change any entity at once; one that has
    // ceased to match when its turn comes is passed over.
    template <class Function>
    void ForEach(const Function& function) const
    {
        const uint64_t changeCount = ChangeCount();
        VisitInOrder([&](Run run) { Visit<true>(run, changeCount, function, Column<Components>(run.FirstSlot)...); });
    }

    // The function may write the components of the entity that it visits, and read whatever this loop does not write.
    // Everything else goes through commands and parallel queues. Costly work wants a small `batchSize`.
    template <class Function>
    void ForEachParallel(const Function& function, int batchSize = DefaultBatchSize) const
    {
        VisitInParallel(batchSize,
                        [&](Run run) { Visit<false>(run, 0, function, Column<Components>(run.FirstSlot)...); });
    }

    // Like `ForEachParallel`, and passes the function first what a job carries from one entity to the next, such as its
    // own random generator: each batch starts with a copy of `carried`, and visits its entities in order.
    template <class Carried, class Function>
    void ForEachParallelCarrying(const Carried& carried, const Function& function,
                                 int batchSize = DefaultBatchSize) const
    {
        VisitBatchesInParallel(batchSize, [&](std::span<const Run> runs) {
            Carried state = carried;
            const auto withState = [&]<class... Args>(
                Args && ... args) requires std::invocable<const Function&, Carried&, Args...>
            {
                function(state, std::forward<Args>(args)...);
            };
            for (const Run& run : runs)
                Visit<false>(run, 0, withState, Column<Components>(run.FirstSlot)...);
        });
    }

    // Like `ForEachParallel`, and calls `lookAhead` with the components of the entity a few places ahead of the one
    // that `function` visits, so that it can `Prefetch` what the function will read of other entities or buffers.
    // It must change nothing.
    template <class LookAhead, class Function>
    void ForEachParallelLookingAhead(const LookAhead& lookAhead, const Function& function,
                                     int batchSize = DefaultBatchSize) const
    {
        VisitInParallel(batchSize, [&](Run run) {
            VisitLookingAhead(run, lookAhead, function, Column<Components>(run.FirstSlot)...);
        });
    }

private:
    // Entities between the one looked ahead at and the one visited: enough to cover a miss to memory.
    static constexpr int LookAheadDistance = 8;

    template <bool MayChange, class Function>
    void Visit(Run run, uint64_t changeCount, const Function& function, Components*... columns) const
    {
        for (int index = run.FirstIndex; run.Bits != 0; run.Bits &= run.Bits - 1, ++index) {
            const uint32_t offset = std::countr_zero(run.Bits);
            if (MayChange && ChangeCount() != changeCount && !Matches(run.FirstSlot + offset))
                continue;
            Call(function, run.FirstSlot + offset, index, columns[offset]...);
        }
    }

    template <class LookAhead, class Function>
    void VisitLookingAhead(Run run, const LookAhead& lookAhead, const Function& function, Components*... columns) const
    {
        uint64_t ahead = run.Bits;
        const auto lookFurther = [&] {
            if (ahead != 0) {
                lookAhead(std::as_const(columns[std::countr_zero(ahead)])...);
                ahead &= ahead - 1;
            }
        };
        for (int lead = 0; lead < LookAheadDistance; ++lead)
            lookFurther();
        for (int index = run.FirstIndex; run.Bits != 0; run.Bits &= run.Bits - 1, ++index) {
            lookFurther();
            const uint32_t offset = std::countr_zero(run.Bits);
            Call(function, run.FirstSlot + offset, index, columns[offset]...);
        }
    }

    template <class Function>
    void Call(const Function& function, uint32_t slot, int index, Components&... components) const
    {
        if constexpr (requires { function(components...); })
            function(components...);
        else
            function(QueryRow{EntityAt(slot), index}, components...);
    }
};

} // namespace Engine
