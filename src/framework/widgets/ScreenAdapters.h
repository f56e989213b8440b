#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// Lowers the top edge of a rectangle that fills the screen to below the notch.
class UIAdapter : public Component {
protected:
    void OnStarted() override;
};

// Widens a rectangle as much as its parent is wider than the one that it was laid out for.
class WidthScaleAdapter : public Component {
public:
    float OriginalWidth = 1080;

    FIELDS(OriginalWidth)

protected:
    void OnStarted() override;
};

} // namespace QuorvexFramework
