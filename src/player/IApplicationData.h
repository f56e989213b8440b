#pragma once

#include "game/Gloamrun.h"

namespace Gloamrun {

// The saved data behind one app of the phone.
struct IApplicationData {
    // The number on the app's badge.
    virtual int NotificationCount() const { return 0; }
    virtual void UpdateData() {}

protected:
    ~IApplicationData() = default;
};

} // namespace Gloamrun
