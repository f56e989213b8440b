#pragma once

#include "engine/entities/FunctionRef.h"

#include <cstdint>

// Fork-join loops, started from the main thread. Each has ended when its call returns, and passes on what it throws.
namespace Engine::Jobs {

inline constexpr int MaxThreads = 16;

// Counts the main thread, and is held between 1 and `MaxThreads`. The default is the number of cores.
void SetThreadCount(int count);
int ThreadCount();

// The calling thread's number, below `MaxThreads`, for choosing scratch memory. The main thread is 0.
int ThreadIndex();

// Also true in a loop that happens to run on one thread, so that a misuse shows in the smallest test.
bool InParallelJob();

// Grows from each batch to the next as it would if one thread did all the work in order.
uint64_t BatchOrder();

// Runs `job` as one job on some thread while `rest` runs on this one, where its own loops are shared out as usual, and
// returns when both have ended; before any loop has started the other threads, it runs the two in turn. What the two
// record comes out as if `job` had run before `rest`. The two must share
// nothing that either of them writes, and neither may create, destroy or change entities other than by commands.
void Alongside(FunctionRef<void()> job, FunctionRef<void()> rest);

// Cuts 0 to `count` into batches of `batchSize` and calls `batch(begin, end)` for each. A single batch runs inline.
void ForBatches(int count, int batchSize, FunctionRef<void(int, int)> batch);

template <class Function>
void For(int count, int batchSize, const Function& function)
{
    ForBatches(count, batchSize, [&function](int begin, int end) {
        for (int index = begin; index < end; ++index)
            function(index);
    });
}

} // namespace Engine::Jobs
