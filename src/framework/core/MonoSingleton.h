#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"

#include <typeinfo>

namespace QuorvexFramework {

namespace SingletonSearch {
void ReportFound(const std::type_info& type, const Component& first, size_t count);
SceneObject& MakeHost(const std::type_info& type);
} // namespace SingletonSearch

// Base of a component T that exists once: the one on an active object, or else a new one on an object of its own.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance()
    {
        if (s_Instance)
            return *s_Instance;
        const std::vector<T*> found = SceneObject::FindAllOfType<T>();
        if (found.empty()) {
            s_Instance = SingletonSearch::MakeHost(typeid(T)).template Add<T>();
        } else {
            s_Instance = found.front();
            SingletonSearch::ReportFound(typeid(T), *s_Instance, found.size());
        }
        return *s_Instance;
    }

    // Searches the scenes, but never creates.
    static bool HasInstance()
    {
        if (!s_Instance)
            s_Instance = SceneObject::FindOfType<T>();
        return static_cast<bool>(s_Instance);
    }

private:
    static inline Handle<T> s_Instance;
};

} // namespace QuorvexFramework
