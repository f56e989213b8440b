#include "engine/entities/Jobs.h"

#include <tbb/info.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#endif

namespace Engine::Jobs {
namespace {

struct RunningBatch {
    bool Active = false;
    int Thread = 0;
    uint64_t Order = 0;
};

int threadCount = 0;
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

// Waits politely for another thread: at first with the processor's pause, which answers within a fraction of a
// microsecond, and then by giving the core away, which lets a thread that was put off it finish its batch.
class Backoff {
public:
    void Wait()
    {
        if (m_Pauses < PausesBeforeYielding) {
            ++m_Pauses;
#if defined(__x86_64__) || defined(_M_X64)
            _mm_pause();
#endif
        } else {
            std::this_thread::yield();
        }
    }

private:
    static constexpr int PausesBeforeYielding = 4096;
    int m_Pauses = 0;
};

// One parallel loop, as every thread sees it.
class Loop {
public:
    Loop(int count, int batchSize, uint64_t firstOrder, int threadCount, FunctionRef<void(int, int)> batch)
        : m_Count(count),
          m_BatchSize(batchSize),
          m_BatchCount((count + batchSize - 1) / batchSize),
          m_FirstOrder(firstOrder),
          m_Batch(batch),
          m_Shares(m_BatchCount, threadCount)
    {
    }

    void Work(int thread)
    {
        int done = 0;
        m_Shares.Work(thread, [&](int index) {
            {
                const BatchScope scope(thread, m_FirstOrder + index);
                try {
                    m_Batch(index * m_BatchSize, std::min(m_Count, (index + 1) * m_BatchSize));
                } catch (...) {
                    Keep(index, std::current_exception());
                }
            }
            ++done;
        });
        if (done > 0)
            m_Finished.fetch_add(done, std::memory_order_acq_rel);
    }

    bool IsFinished() const { return m_Finished.load(std::memory_order_acquire) == m_BatchCount; }

    // What the first batch in order threw, as one thread would have met it.
    void RethrowFailure()
    {
        if (m_Failure)
            std::rethrow_exception(m_Failure);
    }

private:
    void Keep(int index, std::exception_ptr failure)
    {
        const std::scoped_lock lock(m_FailureMutex);
        if (!m_Failure || index < m_FailedBatch) {
            m_Failure = std::move(failure);
            m_FailedBatch = index;
        }
    }

    const int m_Count;
    const int m_BatchSize;
    const int m_BatchCount;
    const uint64_t m_FirstOrder;
    FunctionRef<void(int, int)> m_Batch;
    Shares m_Shares;
    alignas(64) std::atomic<int> m_Finished{0};
    std::mutex m_FailureMutex;
    std::exception_ptr m_Failure;
    int m_FailedBatch = 0;
};

// Threads that wait for the main thread's loops. Loops follow one another closely within a frame, so a thread that
// has run out of work spins a little while before it goes to sleep.
class Workers {
public:
    explicit Workers(int count)
    {
        for (int thread = 1; thread < count; ++thread)
            m_Threads.emplace_back([this, thread] { Serve(thread); });
    }

    ~Workers()
    {
        m_Stopping.store(true);
        m_Generation.fetch_add(1);
        m_Generation.notify_all();
        for (std::thread& thread : m_Threads)
            thread.join();
    }

    void Run(Loop& loop)
    {
        m_Loop.store(&loop);
        m_Generation.fetch_add(1);
        if (m_Sleepers.load() > 0)
            m_Generation.notify_all();
        loop.Work(0);
        for (Backoff backoff; !loop.IsFinished();)
            backoff.Wait();
        // No thread may still look at the loop once this returns.
        m_Loop.store(nullptr);
        for (Backoff backoff; m_Visitors.load() > 0;)
            backoff.Wait();
    }

private:
    static constexpr auto SpinTime = std::chrono::microseconds(500);
    static constexpr int PausesPerClockRead = 64;

    void Serve(int thread)
    {
        uint64_t seen = 0;
        for (;;) {
            seen = AwaitChange(seen);
            if (m_Stopping.load())
                return;
            m_Visitors.fetch_add(1);
            if (Loop* loop = m_Loop.load())
                loop->Work(thread);
            m_Visitors.fetch_sub(1);
        }
    }

    uint64_t AwaitChange(uint64_t seen)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point until = Clock::now() + SpinTime;
        Backoff backoff;
        for (;;) {
            for (int pause = 0; pause < PausesPerClockRead; ++pause) {
                if (const uint64_t now = m_Generation.load(std::memory_order_acquire); now != seen)
                    return now;
                backoff.Wait();
            }
            if (Clock::now() >= until)
                break;
        }
        m_Sleepers.fetch_add(1);
        m_Generation.wait(seen);
        m_Sleepers.fetch_sub(1);
        return m_Generation.load();
    }

    std::vector<std::thread> m_Threads;
    alignas(64) std::atomic<uint64_t> m_Generation{0};
    alignas(64) std::atomic<Loop*> m_Loop{nullptr};
    alignas(64) std::atomic<int> m_Visitors{0};
    alignas(64) std::atomic<int> m_Sleepers{0};
    std::atomic<bool> m_Stopping{false};
};

void RunInOrder(int count, int batchSize, FunctionRef<void(int, int)> batch)
{
    for (int begin = 0; begin < count; begin += batchSize)
        batch(begin, std::min(count, begin + batchSize));
}

std::unique_ptr<Workers> workers;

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
    Loop loop(count, batchSize, firstOrder, threadCount, batch);
    workers->Run(loop);
    loop.RethrowFailure();
}

} // namespace Engine::Jobs
