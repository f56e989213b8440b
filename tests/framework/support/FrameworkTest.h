#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/Registry.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Testing {

// Runs the framework's services in English, in a data folder of their own, with fixed seeds and a calendar that stands
// still. Reach them with `Service<T>()`. The test fails on any logged error that it does not take from `Errors`.
class FrameworkTest : public testing::Test {
protected:
    // The template "Framework/Root" adds toasts, the splash and the debug service.
    explicit FrameworkTest(std::string servicesTemplate = "Framework/Services");
    ~FrameworkTest() override;

    // Quits and starts the services again in the same data folder.
    void Restart();

    TemporaryFolder Folder;
    LoggedErrors Errors;
    Engine::Handle<Engine::SceneObject> Services;

private:
    void Start();

    std::string m_ServicesTemplate;
};

} // namespace Testing
