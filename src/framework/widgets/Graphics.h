#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// Shows the battery's charge, or nothing where that is unknown.
class BatteryText : public Label {
protected:
    void OnUpdate() override;
};

// These two are drawn only where the mask above them is not.
class CutoutMaskImage : public Image {
public:
    CutoutMaskImage() { SetOutsideMask(true); }
};

class CutoutMaskText : public Label {
public:
    CutoutMaskText() { SetOutsideMask(true); }
};

// Marks an image whose material a script sets.
class CustomImage : public Image {};

} // namespace QuorvexFramework
