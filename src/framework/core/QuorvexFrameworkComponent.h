#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// Base of the long-lived services. Each enters the registry when it is created, so an override of `OnCreated` calls
// this one first.
class QuorvexFrameworkComponent : public Component {
public:
    // Runs once, when every service exists and the game has made its own preparations.
    virtual void Launcher() {}

protected:
    void OnCreated() override;
};

} // namespace QuorvexFramework
