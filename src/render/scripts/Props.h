#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Something to pick up, which leaps out of its spot when it is enabled. A tap makes it grow, rise and vanish.
class Props : public Component, public ClickTarget {
public:
    Vec3 OriginalPos{};
    Vec3 Speed{}; // Of the leap.
    FIELDS(Speed)

    // Raised by the first tap only.
    Signal<> OnCollected;

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFixedStep() override;

private:
    Vec3 m_CurrentSpeed{};
    bool m_IsTapped = false;
};

} // namespace Gloamrun
