/*
 * Holds one fault for each service and turns it into the outcome of a request.
 */
#include "online/local/StandIn.h"

#include "engine/host/DataFolder.h"
#include "engine/scene/FrameLoop.h"

#include <array>
#include <atomic>

namespace Gloamrun::StandIns {
namespace {

// Atomic, so that a fault can be set on one thread and read on another. All start at zero, which
// is Fault::None.
std::array<std::atomic<Fault>, static_cast<size_t>(StandIn::Count)> s_Faults;

} // namespace

void SetFault(StandIn service, Fault fault)
{
    s_Faults.at(static_cast<size_t>(service)) = fault;
}

Fault FaultOf(StandIn service)
{
    return s_Faults.at(static_cast<size_t>(service));
}

void Answer(StandIn service, Callback<> success, Callback<> failure)
{
    // The fault is read when the request is made; changing it later does not alter an answer
    // already posted.
    if (const Fault fault = FaultOf(service); fault != Fault::Stall)
        FrameLoop::Post(fault == Fault::None ? std::move(success) : std::move(failure));
}

std::filesystem::path Folder()
{
    return DataFolder::Path() / "Local";
}

} // namespace Gloamrun::StandIns
