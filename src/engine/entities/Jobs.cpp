#include "engine/entities/Jobs.h"

#include <tbb/global_control.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <memory>

namespace Engine::Jobs {
namespace {

struct Workers {
    explicit Workers(int count) : Limit(tbb::global_control::max_allowed_parallelism, count), Arena(count) {}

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
    workers->Arena.execute([&] {
        tbb::parallel_for(0, batchCount, [&](int index) {
            const BatchScope scope(tbb::this_task_arena::current_thread_index(), firstOrder + index);
            batch(index * batchSize, std::min(count, (index + 1) * batchSize));
        });
    });
}

} // namespace Engine::Jobs
