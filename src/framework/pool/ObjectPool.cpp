#include "framework/pool/ObjectPool.h"

#include "framework/core/Log.h"
#include "framework/utility/Text.h"

namespace QuorvexFramework {

ObjectPoolBase::ObjectPoolBase(const std::type_info& objectType, std::string name, float autoReleaseTime, int capacity)
    : AutoReleaseTime(autoReleaseTime), m_ObjectType(objectType), m_Name(std::move(name))
{
    SetCapacity(capacity);
}

std::string ObjectPoolBase::FullName() const
{
    return Utility::Text::GetFullName(m_ObjectType, m_Name);
}

void ObjectPoolBase::SetCapacity(int capacity)
{
    if (capacity < 0)
        Log::Error("Capacity is invalid.");
    if (capacity == m_Capacity)
        return;
    Log::Debug("Object pool '{0}' capacity changed from '{1}' to '{2}'.", FullName(), m_Capacity, capacity);
    m_Capacity = capacity;
}

void ObjectPoolBase::ReportInvalidObject()
{
    Log::Error("Object is invalid.");
}

} // namespace QuorvexFramework
