#include "engine/entities/Jobs.h"

#if GLOAMRUN_JOBS_ON_THREADS
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>
#else
#include <tbb/global_control.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <new>

namespace Engine::Jobs {
namespace {

#if GLOAMRUN_JOBS_ON_THREADS

int DefaultConcurrency()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Plain threads, which a thread checker follows where it cannot follow oneTBB's own code. The job beside the rest has a
// thread of its own, the last, which hands work over under a lock of its own: a lock that the loops' threads shared
// with it would order what it does before all that they do next, and hide a race between the two.
class Workers {
public:
    explicit Workers(int count)
    {
        for (int thread = 1; thread < count - 1; ++thread)
            m_Threads.emplace_back([this, thread] { ServeLoops(thread); });
        if (count > 1)
            m_Threads.emplace_back([this, count] { ServeJobs(count - 1); });
    }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    ~Workers()
    {
        {
            const std::lock_guard lock(m_LoopMutex);
            m_LoopsStopping = true;
        }
        m_LoopWake.notify_all();
        {
            const std::lock_guard lock(m_JobMutex);
            m_JobsStopping = true;
        }
        m_JobWake.notify_all();
        for (std::thread& thread : m_Threads)
            thread.join();
    }

    // Calls `work(thread)` on at most `count` threads, this one as thread 0, and returns when every call has.
    void Spread(int count, FunctionRef<void(int)> work)
    {
        {
            const std::lock_guard lock(m_LoopMutex);
            m_Loop = &work;
            m_LoopSeats = count - 1;
            ++m_LoopNumber;
        }
        m_LoopWake.notify_all();
        std::exception_ptr error = Run(work, 0);
        std::unique_lock lock(m_LoopMutex);
        m_Loop = nullptr;
        m_LoopEnded.wait(lock, [this] { return m_InLoop == 0; });
        if (!error)
            error = m_LoopError;
        m_LoopError = nullptr;
        if (error)
            std::rethrow_exception(error);
    }

    // Runs `job(thread)` on the job's thread while `rest` runs on this one.
    void Beside(FunctionRef<void(int)> job, FunctionRef<void()> rest)
    {
        {
            const std::lock_guard lock(m_JobMutex);
            m_Job = &job;
        }
        m_JobWake.notify_one();
        std::exception_ptr error;
        try {
            rest();
        } catch (...) {
            error = std::current_exception();
        }
        std::unique_lock lock(m_JobMutex);
        m_JobEnded.wait(lock, [this] { return !m_Job; });
        if (!error)
            error = m_JobError;
        m_JobError = nullptr;
        if (error)
            std::rethrow_exception(error);
    }

private:
    static std::exception_ptr Run(FunctionRef<void(int)> work, int thread)
    {
        try {
            work(thread);
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    }

    void ServeLoops(int thread)
    {
        uint64_t lastLoop = 0;
        std::unique_lock lock(m_LoopMutex);
        for (;;) {
            m_LoopWake.wait(lock,
                            [&] { return m_LoopsStopping || (m_Loop && m_LoopNumber != lastLoop && m_LoopSeats > 0); });
            if (m_LoopsStopping)
                return;
            lastLoop = m_LoopNumber;
            --m_LoopSeats;
            ++m_InLoop;
            const FunctionRef<void(int)> work = *m_Loop;
            lock.unlock();
            const std::exception_ptr error = Run(work, thread);
            lock.lock();
            if (error && !m_LoopError)
                m_LoopError = error;
            if (--m_InLoop == 0)
                m_LoopEnded.notify_all();
        }
    }

    void ServeJobs(int thread)
    {
        std::unique_lock lock(m_JobMutex);
        for (;;) {
            m_JobWake.wait(lock, [this] { return m_JobsStopping || m_Job; });
            if (m_JobsStopping)
                return;
            const FunctionRef<void(int)> job = *m_Job;
            lock.unlock();
            const std::exception_ptr error = Run(job, thread);
            lock.lock();
            m_JobError = error;
            m_Job = nullptr;
            m_JobEnded.notify_all();
        }
    }

    std::mutex m_LoopMutex;
    std::condition_variable m_LoopWake;
    std::condition_variable m_LoopEnded;
    bool m_LoopsStopping = false;
    // The loop that threads may still join, and how many more may.
    const FunctionRef<void(int)>* m_Loop = nullptr;
    uint64_t m_LoopNumber = 0;
    int m_LoopSeats = 0;
    int m_InLoop = 0;
    std::exception_ptr m_LoopError;

    std::mutex m_JobMutex;
    std::condition_variable m_JobWake;
    std::condition_variable m_JobEnded;
    bool m_JobsStopping = false;
    const FunctionRef<void(int)>* m_Job = nullptr;
    std::exception_ptr m_JobError;

    std::vector<std::thread> m_Threads;
};

#else

int DefaultConcurrency()
{
    return tbb::info::default_concurrency();
}

// Waits, when the workers go, until oneTBB's threads have ended. Left to themselves they wind down while the process
// exits, and a leak check that stops every thread then can catch one half gone.
struct WorkerThreads {
    WorkerThreads() : Handle(tbb::attach()) {}
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    ~WorkerThreads() { tbb::finalize(Handle, std::nothrow); }

    tbb::task_scheduler_handle Handle;
};

class Workers {
public:
    explicit Workers(int count) : m_Limit(tbb::global_control::max_allowed_parallelism, count), m_Arena(count) {}

    // Calls `work(thread)` on at most `count` threads, this one among them, and returns when every call has.
    void Spread(int count, FunctionRef<void(int)> work)
    {
        m_Arena.execute([&] {
            tbb::parallel_for(
                0, count, [&](int) { work(tbb::this_task_arena::current_thread_index()); }, tbb::static_partitioner());
        });
    }

    // Runs `job(thread)` as a task while `rest` runs on this thread, which may take the job itself as it waits.
    void Beside(FunctionRef<void(int)> job, FunctionRef<void()> rest)
    {
        m_Arena.execute([&] {
            tbb::task_group group;
            group.run([&] { job(tbb::this_task_arena::current_thread_index()); });
            try {
                rest();
            } catch (...) {
                group.wait();
                throw;
            }
            group.wait();
        });
    }

private:
    WorkerThreads m_Threads;
    tbb::global_control m_Limit;
    tbb::task_arena m_Arena;
};

#endif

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
        SetThreadCount(DefaultConcurrency());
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
    workers->Beside(
        [&](int thread) {
            const BatchScope scope(thread, jobOrder);
            job();
        },
        rest);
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
    workers->Spread(std::min(batchCount, threadCount), [&](int thread) {
        shares.Work(thread, [&](int index) {
            const BatchScope scope(thread, firstOrder + index);
            batch(index * batchSize, std::min(count, (index + 1) * batchSize));
        });
    });
}

} // namespace Engine::Jobs
