#include "engine/entities/Jobs.h"

#include <tbb/global_control.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <new>

namespace Engine::Jobs {
namespace {

// Waits, when the workers go, until oneTBB's threads have ended. Left to themselves they wind down while the process
// exits, and a leak check that stops every thread then can catch one half gone.
struct WorkerThreads {
    WorkerThreads() : Handle(tbb::attach()) {}
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    ~WorkerThreads() { tbb::finalize(Handle, std::nothrow); }

    tbb::task_scheduler_handle Handle;
};

struct Workers {
    explicit Workers(int count) : Limit(tbb::global_control::max_allowed_parallelism, count), Arena(count) {}

    WorkerThreads Threads;
    tbb::global_control Limit;
    tbb::task_arena Arena;
};

struct RunningBatch {
    bool Active = false;
    int Thread = 0;
    uint64_t Order = 0;
};

int threadCount = 0;
std::unique_ptr<Workers> workers;
uint64_t mainThreadOrder = 0;
constinit thread_local RunningBatch runningBatch;

class BatchScope {
public:
    BatchScope(int thread, uint64_t order) { runningBatch = {true, thread, order}; }
    ~BatchScope() { runningBatch = {}; }
};

// The batches of one loop, cut into a share for each thread. A thread takes its own share first, so that loop after
// loop it works on the same entities and finds them in its cache; then it helps with the other shares.
class Shares {
public:
    Shares(int batchCount, int shareCount) : m_Count(shareCount)
    {
        // Fewer batches than threads go to the first threads, the main thread's first, since it is there already.
        const auto firstOf = [&](int share) {
            return batchCount < shareCount ? std::min(share, batchCount) : batchCount * share / shareCount;
        };
        for (int share = 0; share < shareCount; ++share) {
            m_Shares[share].Next.store(firstOf(share), std::memory_order_relaxed);
            m_Shares[share].End = firstOf(share + 1);
        }
    }

    void Work(int thread, FunctionRef<void(int)> runBatch)
    {
        for (int offset = 0; offset < m_Count; ++offset) {
            Share& share = m_Shares[(thread + offset) % m_Count];
            while (share.Next.load(std::memory_order_relaxed) < share.End) {
                if (const int index = share.Next.fetch_add(1, std::memory_order_relaxed); index < share.End)
                    runBatch(index);
            }
        }
    }

private:
    // A cache line each.
    struct alignas(64) Share {
        std::atomic<int> Next;
        int End = 0;
    };

    std::array<Share, MaxThreads> m_Shares;
    int m_Count;
};

void RunInOrder(int count, int batchSize, FunctionRef<void(int, int)> batch)
{
    for (int begin = 0; begin < count; begin += batchSize)
        batch(begin, std::min(count, begin + batchSize));
}

} // namespace

void SetThreadCount(int count)
{
    workers.reset();
    threadCount = std::clamp(count, 1, MaxThreads);
}

int ThreadCount()
{
    if (threadCount == 0)
        SetThreadCount(tbb::info::default_concurrency());
    return threadCount;
}

int ThreadIndex()
{
    return runningBatch.Thread;
}

bool InParallelJob()
{
    return runningBatch.Active;
}

uint64_t BatchOrder()
{
    return runningBatch.Active ? runningBatch.Order : mainThreadOrder;
}

void Alongside(FunctionRef<void()> job, FunctionRef<void()> rest)
{
    // Until a loop has been worth the other threads, the world is too small for a job to be worth starting them.
    if (InParallelJob() || ThreadCount() == 1 || !workers) {
        job();
        rest();
        return;
    }

    // Whatever `job` records, in its own loops too, has one place in the order, before all that `rest` records.
    const uint64_t jobOrder = ++mainThreadOrder;
    ++mainThreadOrder;
    workers->Arena.execute([&] {
        tbb::task_group group;
        group.run([&] {
            const BatchScope scope(tbb::this_task_arena::current_thread_index(), jobOrder);
            job();
        });
        try {
            rest();
        } catch (...) {
            group.wait();
            throw;
        }
        group.wait();
    });
    // This thread may have done the job while it waited, after the rest's last records. What follows takes a place of
    // its own in the order: two runs of records in one place, with the job's between them, could be joined either way.
    ++mainThreadOrder;
}

void ForBatches(int count, int batchSize, FunctionRef<void(int, int)> batch)
{
    batchSize = std::max(1, batchSize);
    if (InParallelJob()) {
        RunInOrder(count, batchSize, batch);
        return;
    }
    if (count <= batchSize || ThreadCount() == 1) {
        const BatchScope scope(0, mainThreadOrder);
        RunInOrder(count, batchSize, batch);
        return;
    }

    const int batchCount = (count + batchSize - 1) / batchSize;
    const uint64_t firstOrder = mainThreadOrder + 1;
    mainThreadOrder = firstOrder + batchCount;
    if (!workers)
        workers = std::make_unique<Workers>(threadCount);
    Shares shares(batchCount, threadCount);
    const auto work = [&](int) {
        const int thread = tbb::this_task_arena::current_thread_index();
        shares.Work(thread, [&](int index) {
            const BatchScope scope(thread, firstOrder + index);
            batch(index * batchSize, std::min(count, (index + 1) * batchSize));
        });
    };
    workers->Arena.execute(
        [&] { tbb::parallel_for(0, std::min(batchCount, threadCount), work, tbb::static_partitioner()); });
}

} // namespace Engine::Jobs
