#pragma once

#include <memory>
#include <mutex>

namespace QuorvexFramework {

// Gives the plain class T, which derives from it, one instance that is made on first use. T may hide
// `OnSingletonInit`, and may keep its constructor private if it befriends this class.
template <class T>
class Singleton {
public:
    static T& Instance()
    {
        const std::scoped_lock lock(s_Lock);
        if (!s_Instance) {
            std::shared_ptr<T> created(new T());
            created->OnSingletonInit();
            s_Instance = std::move(created);
        }
        return *s_Instance;
    }

    static bool HasInstance() { return s_Instance != nullptr; }

    // Makes a loaded record the instance; null is ignored. References to the old instance end here.
    static void Install(std::shared_ptr<T> instance)
    {
        if (instance)
            s_Instance = std::move(instance);
    }

    // The next use makes a new instance.
    static void Dispose() { s_Instance.reset(); }

protected:
    void OnSingletonInit() {}

private:
    static inline std::shared_ptr<T> s_Instance;
    static inline std::recursive_mutex s_Lock;
};

} // namespace QuorvexFramework
