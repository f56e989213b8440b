#pragma once

#include "engine/entities/EntityStore.h"
#include "engine/entities/RecordLog.h"

namespace Engine {

class World;

// Changes to entities that are recorded now, from any job, and made later. They play back by system, by loop, by
// index in the loop and then in recording order. A command on an entity that is gone by then is skipped.
class CommandBuffer {
public:
    explicit CommandBuffer(World& world) : m_World(world) {}

    // Gives the handle of an entity that comes to exist at playback. Not for parallel jobs, where the handle would
    // depend on the threads' timing: those use `Spawn` or `Defer`.
    Entity Create();

    template <class... Components>
    Entity Create(const Components&... components)
    {
        const Entity entity = Create();
        (Add(entity, components), ...);
        return entity;
    }

    // Creates an entity whose handle nobody needs.
    template <class... Components>
    void Spawn(const Components&... components)
    {
        Defer([components...](EntityStore& store) { store.Create(components...); });
    }
    // The same for one that only shows what others do (`EntityStore::CreateForShow`).
    template <class... Components>
    void SpawnForShow(const Components&... components)
    {
        Defer([components...](EntityStore& store) { store.CreateForShow(components...); });
    }

    void Destroy(Entity entity);

    // Overwrites what the entity has.
    template <class T>
    void Add(Entity entity, const T& value)
    {
        Record(Change::Add, entity, ComponentType::Of<T>(), &value);
    }
    template <class... Components>
    void Add(Entity entity)
    {
        (Record(Change::Add, entity, ComponentType::Of<Components>(), nullptr), ...);
    }
    void Add(Entity entity, ComponentType type) { Record(Change::Add, entity, type, nullptr); }

    // Skipped when the entity has no such component.
    template <class T>
    void Set(Entity entity, const T& value)
    {
        Record(Change::Set, entity, ComponentType::Of<T>(), &value);
    }

    template <class... Components>
    void Remove(Entity entity)
    {
        (Remove(entity, ComponentType::Of<Components>()), ...);
    }
    void Remove(Entity entity, ComponentType type) { Record(Change::Remove, entity, type, nullptr); }

    // Skipped when the entity has no buffer of such elements.
    template <class Element>
    void Append(Entity entity, const Element& element)
    {
        Defer([entity, element](EntityStore& store) { store.Append(entity, element); });
    }

    // Calls `function(World&)` on the main thread, in its place among the commands. Capture by value.
    template <class Function>
    void Defer(Function function)
    {
        using Deferred = Closure<Function>;
        ::new (m_Commands.Allocate(sizeof(Deferred), Detail::DestroyerOf<Deferred>()))
            Deferred{{&Deferred::Call}, static_cast<Function&&>(function)};
    }

    void Playback();
    // Gives back the memory that an empty buffer keeps for the next commands.
    void ReleaseMemory() { m_Commands.ReleaseMemory(); }

private:
    enum class Change { Add, Set, Remove };

    // What every record begins with.
    struct Command {
        void (*Play)(Command&, World&);
    };

    template <class Function>
    struct Closure : Command {
        static void Call(Command& command, World& world) { static_cast<Closure&>(command).Body(world); }
        Function Body;
    };

    struct ComponentCommand;

    void Record(Change change, Entity entity, ComponentType type, const void* valueOrNull);

    World& m_World;
    RecordLog m_Commands;
};

} // namespace Engine
