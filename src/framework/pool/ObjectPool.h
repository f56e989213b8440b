#pragma once

#include "engine/core/Callback.h"
#include "framework/Framework.h"

#include <algorithm>
#include <deque>
#include <string>
#include <typeinfo>
#include <vector>

namespace QuorvexFramework {

// What pools of all types have in common.
class ObjectPoolBase {
public:
    static constexpr float NeverRelease = -1;

    ObjectPoolBase(const std::type_info& objectType, std::string name, float autoReleaseTime, int capacity);
    virtual ~ObjectPoolBase() = default;

    const std::string& Name() const { return m_Name; }
    std::string FullName() const;
    const std::type_info& ObjectType() const { return m_ObjectType; }

    int Count() const { return RecycleCount() + SpawnCount(); }
    virtual int RecycleCount() const = 0;
    virtual int SpawnCount() const = 0;

    // Bounds only what the pool creates: lowering it removes nothing.
    int Capacity() const { return m_Capacity; }
    void SetCapacity(int capacity);

    // Takes back the objects that have been out for longer than `AutoReleaseTime`.
    virtual void Update(float elapseSeconds) = 0;

    // In seconds of engine time.
    float AutoReleaseTime;

protected:
    static void ReportInvalidObject();

private:
    const std::type_info& m_ObjectType;
    std::string m_Name;
    int m_Capacity = 0;
};

// Hands out reusable objects, the longest unused first. It never destroys one, and forgets those destroyed elsewhere.
template <class T>
class ObjectPool final : public ObjectPoolBase {
public:
    ObjectPool(std::string name, float autoReleaseTime, int capacity)
        : ObjectPoolBase(typeid(T), std::move(name), autoReleaseTime, capacity)
    {
    }

    std::function<T*()> CreateFunc;
    // Only for an object that is handed out again, not for a new one.
    Callback<T&> OnSpawn;
    Callback<T&> OnRecycle;

    int RecycleCount() const override { return static_cast<int>(m_RecycleObjects.size()); }
    int SpawnCount() const override { return static_cast<int>(m_SpawnObjects.size()); }

    // Counts the object as handed out.
    void Register(T* object)
    {
        if (!object)
            ReportInvalidObject();
        m_SpawnObjects.push_back({object});
    }

    // Null when the pool is exhausted.
    T* Spawn()
    {
        ForgetDestroyed();
        if (m_RecycleObjects.empty())
            return Create();
        T* object = m_RecycleObjects.front().Get();
        m_RecycleObjects.pop_front();
        Register(object);
        OnSpawn(*object);
        return object;
    }

    // Ignores an object that is not handed out.
    void Recycle(T* object)
    {
        const auto record = std::ranges::find_if(m_SpawnObjects, [=](const Use& use) { return use.Target == object; });
        if (!object || record == m_SpawnObjects.end())
            return;
        m_SpawnObjects.erase(record);
        m_RecycleObjects.push_back(object);
        OnRecycle(*object);
    }

    void Update(float elapseSeconds) override
    {
        std::vector<Handle<T>> overdue;
        for (auto use = m_SpawnObjects.rbegin(); use != m_SpawnObjects.rend(); ++use) {
            use->UseTime += elapseSeconds;
            if (AutoReleaseTime != NeverRelease && use->UseTime > AutoReleaseTime)
                overdue.push_back(use->Target);
        }
        for (const Handle<T>& object : overdue)
            Recycle(object.Get());
    }

private:
    struct Use {
        Handle<T> Target;
        float UseTime = 0;
    };

    T* Create()
    {
        T* object = Count() < Capacity() && CreateFunc ? CreateFunc() : nullptr;
        if (object)
            Register(object);
        return object;
    }

    void ForgetDestroyed()
    {
        std::erase_if(m_RecycleObjects, [](const Handle<T>& object) { return !object; });
        std::erase_if(m_SpawnObjects, [](const Use& use) { return !use.Target; });
    }

    std::deque<Handle<T>> m_RecycleObjects;
    std::vector<Use> m_SpawnObjects;
};

} // namespace QuorvexFramework
