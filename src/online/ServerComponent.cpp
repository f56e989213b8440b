#include "online/ServerComponent.h"

#include "engine/host/Calendar.h"
#include "engine/scene/Binding.h"

namespace Gloamrun {

REGISTER_TYPES(ServerComponent);

DateTime ServerComponent::NetworkTime() const
{
    return m_ClockError ? Calendar::Now() + *m_ClockError : DateTime{};
}

DateTime ServerComponent::UnTrustNow() const
{
    return m_ClockError ? NetworkTime() : Calendar::Now();
}

void ServerComponent::Synchronize(DateTime networkTime)
{
    m_ClockError = networkTime - Calendar::Now();
}

} // namespace Gloamrun
