#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

// Keeps a rectangle that fills the screen clear of notches and system bars.
class SafeArea final : public Widget {
private:
    void OnEnabled() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

    void Fit();
};

} // namespace Engine
