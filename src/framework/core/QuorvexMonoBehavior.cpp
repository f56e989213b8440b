/*
 * Notes each asset and each message registration that a screen takes, so that `Release` can give
 * them all back. Registering and sending throw when the bus is missing, but removing does not.
 */
#include "framework/core/QuorvexMonoBehavior.h"

#include "framework/core/Registry.h"

namespace QuorvexFramework {

void QuorvexMonoBehavior::AddReleaseDependency(AnyAsset asset)
{
    m_AsyncOperationHandles.push_back(std::move(asset));
}

ListenerId QuorvexMonoBehavior::RegisterUIMessageReceiver(const std::string& messageKey, MessageReceiver receiver)
{
    const ListenerId id = Service<MessageComponent>().RegisterUIMessageReceiver(messageKey, std::move(receiver));
    m_RegisteredUIMessageReceivers.emplace_back(messageKey, id);
    return id;
}

void QuorvexMonoBehavior::RemoveUIMessageReceiver(const std::string& messageKey, ListenerId receiver)
{
    // The bus may go before a screen does when the game ends.
    if (auto* bus = Runtime::Game::GetFrameworkComponent<MessageComponent>())
        bus->RemoveUIMessageReceiver(messageKey, receiver);
    // Key and id must both match. The note goes even when the bus is already gone.
    std::erase(m_RegisteredUIMessageReceivers, std::pair(messageKey, receiver));
}

void QuorvexMonoBehavior::SendUIMessage(const std::string& messageKey, const std::any& userData)
{
    Service<MessageComponent>().SendUIMessage(messageKey, userData);
}

void QuorvexMonoBehavior::Release()
{
    m_AsyncOperationHandles.clear();
    // The list is moved out first, because `RemoveUIMessageReceiver` erases from the member and
    // would invalidate the loop's iterators.
    for (const auto& [messageKey, receiver] : std::exchange(m_RegisteredUIMessageReceivers, {}))
        RemoveUIMessageReceiver(messageKey, receiver);
}

} // namespace QuorvexFramework
