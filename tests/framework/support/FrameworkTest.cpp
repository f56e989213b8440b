/*
 * Pins the data folder, the date and the seeds, then starts the services, and shuts the frame loop
 * down before a restart and at the end.
 */
#include "framework/support/FrameworkTest.h"

#include "engine/host/Calendar.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Seeds.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "framework/localization/LocalizationComponent.h"

namespace Testing {

using namespace QuorvexFramework;

FrameworkTest::FrameworkTest(std::string servicesTemplate) : m_ServicesTemplate(std::move(servicesTemplate))
{
    // These come before Start, so the services already meet them while starting.
    DataFolder::Override(Folder.Path());
    Calendar::Set(DateTime(2024, 5, 15, 12));
    Seeds::Fix(1);
    Start();
}

FrameworkTest::~FrameworkTest()
{
    // Folder and Errors still exist here, since members are destroyed after this body.
    FrameLoop::ShutDown();
}

void FrameworkTest::Restart()
{
    FrameLoop::ShutDown();
    Start();
}

void FrameworkTest::Start()
{
    Services = Instantiate(m_ServicesTemplate);
    auto& localization = Service<LocalizationComponent>();
    localization.SetLanguage(Language::English);
    localization.LoadLanguageDictionary();
}

} // namespace Testing
