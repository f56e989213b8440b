/*
 * Lets many threads append records without locks, then replays them in the order that one thread
 * would have produced. Each thread writes only to its own lane, where a run of records from one
 * batch carries that batch's order number. Draining sorts those runs, visits and destroys their
 * records, and repeats until a pass finds nothing new; only then is the lanes' memory rewound.
 */
#include "engine/entities/RecordLog.h"

#include "engine/core/Journal.h"
#include "engine/entities/Jobs.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine {
namespace {

constexpr size_t CacheLineSize = 64;
constexpr size_t BlockSize = 16 * 1024;
constexpr size_t PrefetchDistance = 8;

// Memory that is handed out piece by piece, never moves, and is taken back all at once.
class Arena {
public:
    void* Allocate(size_t size)
    {
        constexpr size_t alignment = alignof(std::max_align_t);
        size = (size + alignment - 1) / alignment * alignment;
        // After a reset the old blocks are filled again from the first. A block whose rest is too
        // small is left for good until the next reset.
        while (m_Block < m_Blocks.size() && m_Used + size > m_Blocks[m_Block].size()) {
            ++m_Block;
            m_Used = 0;
        }
        // Growing the outer vector moves the blocks' handles, not their bytes, so places already
        // handed out stay valid. A record larger than `BlockSize` gets a block of its own size.
        if (m_Block == m_Blocks.size())
            m_Blocks.emplace_back(std::max(size, BlockSize));
        void* place = m_Blocks[m_Block].data() + m_Used;
        m_Used += size;
        return place;
    }

    void Reset() { m_Block = m_Used = 0; }

private:
    std::vector<std::vector<std::byte>> m_Blocks;
    size_t m_Block = 0;
    size_t m_Used = 0;
};

struct Record {
    void* Value;
    RecordLog::Destroyer Destroy;
};

// The records that one batch wrote.
struct BatchList {
    uint64_t Order;
    int Thread;
    size_t Begin;
    size_t End;
};

// What one thread wrote.
struct alignas(CacheLineSize) Lane {
    Arena Memory;
    std::vector<Record> Records;
    std::vector<BatchList> Lists;
};

} // namespace

struct RecordLog::State {
    // Moves the lanes' records to `Joined` in batch order, and tells whether there were any.
    bool Join()
    {
        Lists.clear();
        for (const Lane& lane : Lanes)
            Lists.insert(Lists.end(), lane.Lists.begin(), lane.Lists.end());
        std::sort(Lists.begin(), Lists.end(), [](const BatchList& a, const BatchList& b) { return a.Order < b.Order; });

        Joined.clear();
        // If lane 0 holds orders 3 and 9 and lane 2 holds order 5, the records of lane 2 land
        // between the two runs of lane 0.
        for (const BatchList& list : Lists) {
            const Record* records = Lanes[list.Thread].Records.data();
            Joined.insert(Joined.end(), records + list.Begin, records + list.End);
        }
        for (Lane& lane : Lanes) {
            lane.Records.clear();
            lane.Lists.clear();
        }
        return !Joined.empty();
    }

    std::array<Lane, Jobs::MaxThreads> Lanes;
    std::vector<BatchList> Lists;
    std::vector<Record> Joined;
    bool Draining = false;
};

RecordLog::RecordLog() : m_State(std::make_unique<State>()) {}

RecordLog::~RecordLog()
{
    // The arenas free only bytes, so records still waiting need their destroyers run here.
    Clear();
}

void* RecordLog::Allocate(size_t size, Destroyer destroy)
{
    const int thread = Jobs::ThreadIndex();
    const uint64_t order = Jobs::BatchOrder();
    Lane& lane = m_State->Lanes[thread];
    // A run starts empty, with `Begin` equal to `End`, and `End` grows by one with each record of
    // the same batch.
    if (lane.Lists.empty() || lane.Lists.back().Order != order)
        lane.Lists.push_back({order, thread, lane.Records.size(), lane.Records.size()});

    void* place = lane.Memory.Allocate(size);
    lane.Records.push_back({place, destroy});
    ++lane.Lists.back().End;
    return place;
}

void RecordLog::Drain(FunctionRef<void(void*)> visit)
{
    // A visit that drains again leaves the work to the drain that is under way.
    if (m_State->Draining || Count() == 0)
        return;

    m_State->Draining = true;
    while (m_State->Join()) {
        // This reference stays good during the visits: a nested drain returns early, and new
        // records go to the lanes, where the next `Join` finds them.
        const std::vector<Record>& joined = m_State->Joined;
        for (size_t index = 0; index < joined.size(); ++index) {
            // Most records were written on other cores: asking for them early hides the wait.
            if (index + PrefetchDistance < joined.size())
                __builtin_prefetch(joined[index + PrefetchDistance].Value);
            const Record& record = joined[index];
            Guarded([&] { visit(record.Value); });
            if (record.Destroy)
                record.Destroy(record.Value);
        }
    }
    for (Lane& lane : m_State->Lanes)
        lane.Memory.Reset();
    m_State->Draining = false;
}

void RecordLog::Clear()
{
    Drain([](void*) {});
}

void RecordLog::ReleaseMemory()
{
    // While draining, the count may be 0 although joined records still live in the arenas, so it
    // can't decide alone.
    if (m_State->Draining || Count() > 0)
        return;
    for (Lane& lane : m_State->Lanes)
        lane = Lane{};
    m_State->Lists = {};
    m_State->Joined = {};
}

size_t RecordLog::Count() const
{
    size_t count = 0;
    for (const Lane& lane : m_State->Lanes)
        count += lane.Records.size();
    return count;
}

} // namespace Engine
