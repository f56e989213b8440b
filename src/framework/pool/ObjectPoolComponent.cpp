#include "framework/pool/ObjectPoolComponent.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Registry.h"

namespace QuorvexFramework {

REGISTER_TYPES(ObjectPoolComponent);

ObjectPoolBase& ObjectPoolComponent::Add(std::unique_ptr<ObjectPoolBase> pool)
{
    const std::string fullName = pool->FullName();
    if (std::ranges::count(m_ObjectPools, fullName, &ObjectPoolBase::FullName) > 0)
        throw std::invalid_argument(fmt::format("The object pool '{}' exists already.", fullName));
    return *m_ObjectPools.emplace_back(std::move(pool));
}

void ObjectPoolComponent::OnUpdate()
{
    // By index, since a pool's callback may create another pool.
    for (size_t i = 0; i < m_ObjectPools.size(); ++i)
        m_ObjectPools[i]->Update(Time::Delta());
}

ObjectPool<SceneObject>& ObjectPoolExtensions::CreatePool(const SceneObject& model, float autoReleaseTime, int capacity)
{
    return Service<ObjectPoolComponent>().CreatePool<SceneObject>(model.Name, autoReleaseTime, capacity);
}

} // namespace QuorvexFramework
