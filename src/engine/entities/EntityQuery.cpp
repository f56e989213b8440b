/*
 * Finds the entities that match a filter by combining the presence bits of component pools, 64
 * slots at a time. A `Matcher` resolves the filter afresh for each question. Counting and listing
 * use its words directly, while loops first gather all their matches into runs and then visit
 * them, in order or in batches handed to jobs.
 */
#include "engine/entities/EntityQuery.h"

#include "engine/entities/Jobs.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int WordSize = ComponentPool::SlotsPerWord;

// The pools of one of a filter's sets, with room for the one that every query adds.
class PoolSet {
public:
    void Add(const ComponentPool& pool) { m_Pools[m_Count++] = &pool; }
    const ComponentPool* const* begin() const { return m_Pools; }
    const ComponentPool* const* end() const { return m_Pools + m_Count; }
    bool IsEmpty() const { return m_Count == 0; }

private:
    const ComponentPool* m_Pools[EntityFilter::MaxTypesPerSet + 1];
    int m_Count = 0;
};

// Gives the lowest `count` of the set bits.
uint64_t LowestBits(uint64_t bits, int count)
{
    if (count >= WordSize)
        return bits;
    uint64_t others = bits;
    // Each step clears the lowest set bit. For bits 10110 and a count of 2, `others` ends as
    // 10000, and the result is 00110.
    for (int taken = 0; taken < count && others != 0; ++taken)
        others &= others - 1;
    return bits & ~others;
}

} // namespace

// A filter resolved to the pools that can decide it.
class QueryCore::Matcher {
public:
    explicit Matcher(const QueryCore& query)
    {
        const EntityStore& store = query.m_Store;
        for (ComponentInfo* type : query.m_Filter.m_All.Types()) {
            const ComponentPool& pool = store.PoolOf({type});
            // An empty required pool rules out every entity. Returning here leaves
            // `m_SummaryCount` at 0, which the other methods take to mean no match.
            if (pool.Count() == 0)
                return;
            m_All.Add(pool);
        }
        // Without a required type, the search runs over the pool of living entities instead.
        if (m_All.IsEmpty())
            m_All.Add(store.m_Pools[EntityStore::LivingPool]);

        // Empty pools must be added too: a set without pools means no condition, so dropping them
        // would let everything match.
        for (ComponentInfo* type : query.m_Filter.m_Any.Types())
            m_Any.Add(store.PoolOf({type}));
        for (ComponentInfo* type : query.m_Filter.m_None.Types())
            Exclude(store.PoolOf({type}));
        Exclude(store.PoolOf(ComponentType::Of<EntityTemplate>()));
        // Any one required pool can bound the search, since a match must be in all of them.
        m_SummaryCount = (*m_All.begin())->SummaryCount();
    }

    uint64_t Word(size_t index) const
    {
        // After an early return `m_All` may be incomplete, and its bits alone could show false
        // matches.
        uint64_t bits = m_SummaryCount == 0 ? 0 : Candidates<&ComponentPool::Word>(index);
        for (const ComponentPool* pool : m_None)
            bits &= ~pool->Word(index);
        return bits;
    }

    // Calls `visit(firstSlot, bits)` for each word with a match, for as long as it returns true.
    template <class Function>
    void ForEachWord(const Function& visit) const
    {
        for (size_t summary = 0; summary < m_SummaryCount; ++summary) {
            // Exclusions cannot be applied at this level: a summary bit says that an excluded pool
            // has some of the 64 slots, not all of them.
            for (uint64_t words = Candidates<&ComponentPool::Summary>(summary); words != 0; words &= words - 1) {
                // Bit 3 of summary 1 is word 67, whose first slot is 4288.
                const size_t index = summary * WordSize + std::countr_zero(words);
                const uint64_t bits = Word(index);
                // The word can still be empty, as the pools may hold different slots of it or an
                // exclusion may clear it.
                if (bits != 0 && !visit(static_cast<uint32_t>(index * WordSize), bits))
                    return;
            }
        }
    }

private:
    void Exclude(const ComponentPool& pool)
    {
        if (pool.Count() > 0)
            m_None.Add(pool);
    }

    template <auto Level>
    uint64_t Candidates(size_t index) const
    {
        // The alternatives are gathered from zero with "or"; without any, all bits start set and
        // only the required pools narrow them.
        uint64_t bits = m_Any.IsEmpty() ? ~uint64_t{0} : 0;
        for (const ComponentPool* pool : m_Any)
            bits |= (pool->*Level)(index);
        for (const ComponentPool* pool : m_All)
            bits &= (pool->*Level)(index);
        return bits;
    }

    PoolSet m_All;
    PoolSet m_Any;
    PoolSet m_None;
    size_t m_SummaryCount = 0;
};

int QueryCore::Count() const
{
    int count = 0;
    Matcher(*this).ForEachWord([&](uint32_t, uint64_t bits) {
        count += std::popcount(bits);
        return true;
    });
    return count;
}

Entity QueryCore::First() const
{
    Entity first;
    Matcher(*this).ForEachWord([&](uint32_t firstSlot, uint64_t bits) {
        // The lowest bit of the first matching word is the lowest slot. With no match the visit
        // never happens and the handle stays null.
        first = EntityAt(firstSlot + std::countr_zero(bits));
        return false;
    });
    return first;
}

std::vector<Entity> QueryCore::Entities() const
{
    std::vector<Entity> entities;
    Matcher(*this).ForEachWord([&](uint32_t firstSlot, uint64_t bits) {
        for (; bits != 0; bits &= bits - 1)
            entities.push_back(EntityAt(firstSlot + std::countr_zero(bits)));
        return true;
    });
    return entities;
}

bool QueryCore::Matches(uint32_t slot) const
{
    // Resolves the whole filter for one slot, so it sees the pools as they are now. `Visit` calls
    // it only after something has changed since the loop began.
    return Matcher(*this).Word(slot / WordSize) >> (slot % WordSize) & 1;
}

// Room for the runs of one loop, taken from those that the thread's earlier loops left, so that a loop neither
// allocates nor writes to memory that has gone cold. Loops within loops take rooms of their own.
class QueryCore::RunList {
public:
    RunList()
    {
        if (!spare.empty()) {
            m_Runs = std::move(spare.back());
            spare.pop_back();
        }
        m_Runs.clear();
    }
    // Hands the vector back with its capacity, for the next loop on this thread.
    ~RunList() { spare.push_back(std::move(m_Runs)); }
    RunList(const RunList&) = delete;
    RunList& operator=(const RunList&) = delete;

    std::vector<Run>& Runs() { return m_Runs; }

private:
    static thread_local std::vector<std::vector<Run>> spare;
    std::vector<Run> m_Runs;
};

thread_local std::vector<std::vector<QueryCore::Run>> QueryCore::RunList::spare;

// Cuts each word's matches into runs of at most `maxRunLength`, which must be at least 1 or the
// inner loop would never end. Five matches in the first word with a limit of 2 give runs of 2, 2
// and 1, whose first indexes are 0, 2 and 4.
void QueryCore::FindRuns(int maxRunLength, std::vector<Run>& runs) const
{
    int index = 0;
    Matcher(*this).ForEachWord([&](uint32_t firstSlot, uint64_t bits) {
        // Reserves one run for each word from the first match to the last slot. Short runs may
        // need more, and then the vector grows.
        if (runs.empty())
            runs.reserve((m_Store.m_Versions.size() - firstSlot) / WordSize + 1);
        while (bits != 0) {
            const uint64_t taken = LowestBits(bits, maxRunLength);
            runs.push_back({taken, firstSlot, index});
            index += std::popcount(taken);
            bits &= ~taken;
        }
        return true;
    });
}

void QueryCore::VisitInOrder(FunctionRef<void(Run)> visit) const
{
    RunList list;
    // All runs are found before the first visit, so entities that begin to match during the loop
    // are not visited.
    FindRuns(WordSize, list.Runs());
    for (const Run& run : list.Runs())
        visit(run);
}

void QueryCore::VisitInParallel(int batchSize, FunctionRef<void(Run)> visit) const
{
    VisitBatchesInParallel(batchSize, [&](std::span<const Run> batch) {
        for (const Run& run : batch)
            visit(run);
    });
}

void QueryCore::VisitBatchesInParallel(int batchSize, FunctionRef<void(std::span<const Run>)> visit) const
{
    batchSize = std::max(1, batchSize);
    RunList list;
    const std::vector<Run>& runs = list.Runs();
    FindRuns(batchSize, list.Runs());
    if (runs.empty())
        return;

    const int64_t runCount = std::ssize(runs);
    // The last run's first index counts the matches before it, so adding its own gives the total.
    const int matchCount = runs.back().FirstIndex + std::popcount(runs.back().Bits);
    // Turns a batch size in entities into one in runs, by their average fill: 100 runs with 400
    // matches and a batch size of 64 give 16 runs. No run holds more than `batchSize` matches, so
    // the result is at least 1. The 64-bit count keeps the product from overflowing an int.
    const int64_t runsPerBatch = std::min(runCount, runCount * batchSize / matchCount);
    Jobs::ForBatches(static_cast<int>(runCount), static_cast<int>(runsPerBatch),
                     [&](int begin, int end) { visit(std::span(runs).subspan(begin, end - begin)); });
}

} // namespace Engine
