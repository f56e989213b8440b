#pragma once

#include "ui/core/UIObject.h"

namespace Gloamrun {

// Follows the power of the lighthouse organization, and warms in colour as that grows.
class LighthouseOrganizationPowerBar : public UIObjectBase {
public:
    Handle<Image> Fill;
    Handle<Image> Center;
    FIELDS(Fill, Center)

private:
    void OnUpdate() override;
};

} // namespace Gloamrun
