#pragma once

#include "framework/core/QuorvexFrameworkComponent.h"

#include <typeinfo>

namespace QuorvexFramework {
namespace Runtime {

// The registry of services, each under its exact type: a base class finds nothing.
class Game {
public:
    // A second service of one type is refused with a logged error.
    static void RegisterComponent(QuorvexFrameworkComponent* component);

    static QuorvexFrameworkComponent* GetFrameworkComponent(const std::type_info& type);
    template <class T>
    static T* GetFrameworkComponent()
    {
        return static_cast<T*>(GetFrameworkComponent(typeid(T)));
    }

    // Throws when there is none.
    static QuorvexFrameworkComponent& RequireFrameworkComponent(const std::type_info& type);

    // Launches the services in the order of their registration. An exception from one leaves the rest unlaunched.
    static void OnLauncher();
};

} // namespace Runtime

// For code that cannot do without the service.
template <class T>
T& Service()
{
    return static_cast<T&>(Runtime::Game::RequireFrameworkComponent(typeid(T)));
}

} // namespace QuorvexFramework
