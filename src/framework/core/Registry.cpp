/*
 * Holds a handle to each service under its dynamic type, in the order of registration. Both
 * lookups and the launch go through these handles, so they check for null each time.
 */
#include "framework/core/Registry.h"

#include "engine/core/OrderedMap.h"
#include "framework/core/Log.h"
#include "framework/utility/Text.h"

#include <typeindex>

namespace QuorvexFramework::Runtime {
namespace {

OrderedMap<std::type_index, Handle<QuorvexFrameworkComponent>> s_Components;

} // namespace

void Game::RegisterComponent(QuorvexFrameworkComponent* component)
{
    if (!component)
        return Log::Error("Game Framework component is invalid.");
    const std::type_info& type = typeid(*component);
    // Only a live service blocks its type: when the stored handle yields null, the assignment
    // below replaces it.
    if (GetFrameworkComponent(type))
        return Log::Error("Game Framework component type '{0}' is already exist.", Utility::Text::GetFullName(type));
    s_Components[type] = component;
}

QuorvexFrameworkComponent* Game::GetFrameworkComponent(const std::type_info& type)
{
    return s_Components.GetOr(type).Get();
}

QuorvexFrameworkComponent& Game::RequireFrameworkComponent(const std::type_info& type)
{
    QuorvexFrameworkComponent* component = GetFrameworkComponent(type);
    if (!component)
        throw std::logic_error(fmt::format("The service {} is not registered.", Utility::Text::GetFullName(type)));
    return *component;
}

void Game::OnLauncher()
{
    // Loops over a copy, because a `Launcher` may register another service and so change the map.
    // Such a latecomer is not launched here.
    const auto registeredSoFar = s_Components;
    for (const auto& [type, component] : registeredSoFar) {
        if (component)
            component->Launcher();
    }
}

} // namespace QuorvexFramework::Runtime
