/*
 * Enters a service in the registry under its exact type.
 */
#include "framework/core/QuorvexFrameworkComponent.h"

#include "framework/core/Registry.h"

namespace QuorvexFramework {

void QuorvexFrameworkComponent::OnCreated()
{
    Runtime::Game::RegisterComponent(this);
}

} // namespace QuorvexFramework
