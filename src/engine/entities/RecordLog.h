#pragma once

#include "engine/entities/FunctionRef.h"

#include <cstddef>
#include <memory>

namespace Engine {

// Records of any type, written by parallel jobs without locks and read back in the order in which one thread would
// have written them. It is what queues and command buffers are made of.
class RecordLog {
public:
    using Destroyer = void (*)(void*);

    RecordLog();
    ~RecordLog();

    // Gives room for the caller to construct a record in. `destroy` may be null.
    void* Allocate(size_t size, Destroyer destroy);

    // Visits and destroys every record, those written meanwhile too. What a visit throws is logged, and the rest go on.
    void Drain(FunctionRef<void(void*)> visit);
    void Clear();
    size_t Count() const;
    // Gives back the memory that an empty log keeps for the next records. A log that holds records, or is being
    // drained, keeps it.
    void ReleaseMemory();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Engine
