/*
 * Keeps one signal of receivers for each message key. Registering makes the signal on first use,
 * while removing and sending only look it up, so a key that nobody has registered is passed over
 * silently and gains no entry.
 */
#include "framework/core/MessageComponent.h"

#include "engine/data/Fields.h"

namespace QuorvexFramework {

REGISTER_TYPES(MessageComponent);

ListenerId MessageComponent::RegisterUIMessageReceiver(const std::string& messageKey, MessageReceiver receiver)
{
    return m_MessageReceivers[messageKey].Add(std::move(receiver));
}

void MessageComponent::RemoveUIMessageReceiver(const std::string& messageKey, ListenerId receiver)
{
    if (const auto entry = m_MessageReceivers.find(messageKey); entry != m_MessageReceivers.end())
        entry->second.Remove(receiver);
}

void MessageComponent::SendUIMessage(const std::string& messageKey, const std::any& userData) const
{
    if (const auto entry = m_MessageReceivers.find(messageKey); entry != m_MessageReceivers.end())
        entry->second(userData);
}

} // namespace QuorvexFramework
