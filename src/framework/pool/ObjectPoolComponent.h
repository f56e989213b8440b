#pragma once

#include "framework/core/QuorvexFrameworkComponent.h"
#include "framework/pool/ObjectPool.h"

#include <memory>

namespace QuorvexFramework {

// Keeps the named pools for the whole run and ages their objects.
class ObjectPoolComponent : public QuorvexFrameworkComponent {
public:
    // A second pool of the same type and name throws.
    template <class T>
    ObjectPool<T>& CreatePool(std::string poolName, float autoReleaseTime, int capacity)
    {
        return static_cast<ObjectPool<T>&>(
            Add(std::make_unique<ObjectPool<T>>(std::move(poolName), autoReleaseTime, capacity)));
    }

protected:
    void OnUpdate() override;

private:
    ObjectPoolBase& Add(std::unique_ptr<ObjectPoolBase> pool);

    std::vector<std::unique_ptr<ObjectPoolBase>> m_ObjectPools;
};

namespace ObjectPoolExtensions {

// A pool of scene objects that is named after their model.
ObjectPool<SceneObject>& CreatePool(const SceneObject& model, float autoReleaseTime, int capacity);

} // namespace ObjectPoolExtensions
} // namespace QuorvexFramework
