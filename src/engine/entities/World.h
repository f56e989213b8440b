#pragma once

#include "engine/entities/CommandBuffer.h"
#include "engine/entities/EntityQuery.h"
#include "engine/entities/EntityStore.h"
#include "engine/entities/EntitySystem.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

// A store of entities with the systems that work on it, frame by frame.
class World : public EntityStore {
public:
    // The seed decides every random number that the systems draw.
    explicit World(uint32_t seed = 1);
    ~World();

    template <class... Components>
    EntityQuery<Components...> Query()
    {
        return EntityQuery<Components...>(*this);
    }

    // Played back at the end of the frame, after the last system.
    CommandBuffer& Commands() { return m_EndCommands; }
    // Played back at the beginning of the next frame, before the first system.
    CommandBuffer& BeginFrameCommands() { return m_BeginCommands; }

    // Gives the world's one system of this type, made now if need be. It runs once it has been added to a group.
    // Jobs may ask for a system that exists, but looking it up before the loop is quicker.
    template <class T>
    T& System()
    {
        if (EntitySystem* system = FindSystem(typeid(T)))
            return static_cast<T&>(*system);
        if constexpr (requires { T(*this); })
            return static_cast<T&>(Adopt(new T(*this)));
        else
            return static_cast<T&>(Adopt(new T()));
    }

    // The outermost group.
    SystemGroup& Systems() { return *m_Systems; }
    SystemGroup& AddGroup(SystemGroup& parent, std::string name);

    // One frame: the begin-of-frame commands, the systems, the end-of-frame commands.
    void Update();

    // Destroys every entity, templates too, and has the store, the systems and the commands give back the memory
    // that they keep for reuse, so that a world emptied between battles holds no more than a new one.
    void Clear();

    // Puts the generator of every system where a world made with this seed would start it.
    void Reseed(uint32_t seed);

    // The systems as an indented list, each with its profiled time divided by `frames`.
    std::string ProfileReport(int frames) const;

    bool Profiling = false;

private:
    struct OwnedSystem {
        const std::type_info* Type;
        std::unique_ptr<EntitySystem> Instance;
    };

    EntitySystem* FindSystem(const std::type_info& type) const;
    // Takes ownership. Without a name, the system is named after its type.
    EntitySystem& Adopt(EntitySystem* system, std::string name = {});
    void Seed(EntitySystem& system) const;

    CommandBuffer m_BeginCommands{*this};
    CommandBuffer m_EndCommands{*this};
    uint32_t m_Seed;
    std::vector<OwnedSystem> m_OwnedSystems;
    SystemGroup* m_Frame;
    SystemGroup* m_Systems;
};

} // namespace Engine
