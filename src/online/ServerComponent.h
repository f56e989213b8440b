#pragma once

#include "engine/core/DateTime.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "game/Gloamrun.h"

#include <optional>

namespace Gloamrun {

// The game's link to its servers and to the time of the network, which all daily rules go by.
// TODO(wire): the server's requests, and the fetch that calls Synchronize.
class ServerComponent : public QuorvexFrameworkComponent {
public:
    bool HasSynchronizeWebTime() const { return m_ClockError.has_value(); }
    // The earliest date while it is not known.
    DateTime NetworkTime() const;
    // The device's time while the network's is not known.
    DateTime UnTrustNow() const;

    // Takes the network's local time at this moment.
    void Synchronize(DateTime networkTime);

private:
    std::optional<TimeSpan> m_ClockError;
};

} // namespace Gloamrun
