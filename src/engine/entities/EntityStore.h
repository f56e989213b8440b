#pragma once

#include "engine/entities/ComponentPool.h"

#include <memory>
#include <vector>

namespace Engine {

// Hides an entity from queries. It is there to be copied by `Instantiate`.
struct EntityTemplate {};

// In a buffer on the root of a linked group: an entity that is copied and destroyed together with the root.
struct LinkedEntity {
    static constexpr bool IsBufferElement = true;
    Entity Value;

    void Relink(const EntityCopies& copies) { Value = copies.Of(Value); }
};

// Entities and their components. Any copyable struct is a component; one without fields is a tag.
// Look-ups take constant time and are safe in parallel jobs. Creating, destroying, adding and removing take effect
// at once and throw in a parallel job, which records commands instead.
class EntityStore {
public:
    EntityStore();
    ~EntityStore();

    // Makes an entity with the default value of each of the types.
    template <class... Components>
    Entity Create()
    {
        const Entity entity = Reserve();
        CreateReserved(entity);
        AddAll<Components...>(entity);
        return entity;
    }

    template <class First, class... Others>
    Entity Create(const First& first, const Others&... others)
    {
        const Entity entity = Create();
        Add(entity, first);
        (Add(entity, others), ...);
        return entity;
    }

    // For the one kind of entity that most loops are about. These get slots side by side, so that their components
    // lie densely in memory however many other entities come and go.
    Entity CreatePacked();

    // For entities that only show what others do, such as a bubble over a head, and come and go as the picture needs.
    // They take slots of their own, so that whether they are there never changes the slots that the others get, nor so
    // the order of a loop over those others alone, nor what they draw there from the loop's generator.
    template <class... Components>
    Entity CreateForShow(const Components&... components)
    {
        const Entity entity = TakeSlot(SlotKind::ForShow);
        CreateReserved(entity);
        (Add(entity, components), ...);
        return entity;
    }

    // Copies an entity and its linked group, leads handles within the group to the copies, and gives the root's copy.
    // The copies are no templates. Gives null when the original does not exist.
    Entity Instantiate(Entity original);

    // Destroys the entity and its linked group, but not its other children. Harmless when it does not exist.
    void Destroy(Entity entity);
    // Destroys templates too, and gives back the room of the largest crowd so far: an empty store keeps only each
    // slot's version, which keeps old handles stale.
    void DestroyAll();

    bool Exists(Entity entity) const { return Holds(m_Pools[LivingPool], entity); }
    int EntityCount() const { return static_cast<int>(m_Pools[LivingPool].Count()); }

    template <class T>
    bool Has(Entity entity) const
    {
        return Holds(PoolOf(ComponentType::Of<T>()), entity);
    }
    bool Has(Entity entity, ComponentType type) const { return type && Holds(PoolOf(type), entity); }

    // Null when the entity has no such component.
    template <class T>
    T* Find(Entity entity)
    {
        const ComponentPool& pool = PoolOf(ComponentType::Of<T>());
        return Holds(pool, entity) ? pool.At<T>(entity.Index) : nullptr;
    }
    template <class T>
    const T* Find(Entity entity) const
    {
        return const_cast<EntityStore*>(this)->Find<T>(entity);
    }

    // Asks the memory for the component, ahead of a look-up that would wait for it. Harmless for any entity.
    template <class T>
    void Prefetch(Entity entity) const
    {
        PoolOf(ComponentType::Of<T>()).Prefetch(entity.Index, sizeof(T));
    }

    // Throws when the entity has no such component.
    template <class T>
    T& Get(Entity entity)
    {
        T* component = Find<T>(entity);
        if (!component)
            ThrowMissing(entity, ComponentType::Of<T>());
        return *component;
    }
    template <class T>
    const T& Get(Entity entity) const
    {
        return const_cast<EntityStore*>(this)->Get<T>(entity);
    }

    // Adding overwrites what the entity has. It throws when the entity does not exist.
    template <class T>
    T& Add(Entity entity, const T& value)
    {
        return *static_cast<T*>(Add(entity, ComponentType::Of<T>(), &value));
    }
    template <class T>
    T& Add(Entity entity)
    {
        return *static_cast<T*>(Add(entity, ComponentType::Of<T>(), nullptr));
    }
    template <class... Components>
    void AddAll([[maybe_unused]] Entity entity)
    {
        (Add(entity, ComponentType::Of<Components>(), nullptr), ...);
    }
    void* Add(Entity entity, ComponentType type, const void* valueOrNull);

    // Does nothing when the entity has no buffer of such elements.
    template <class Element>
    void Append(Entity entity, const Element& element)
    {
        if (auto* buffer = Find<Buffer<Element>>(entity))
            buffer->push_back(element);
    }

    // Removing what is absent is harmless.
    template <class... Components>
    void Remove(Entity entity)
    {
        (Remove(entity, ComponentType::Of<Components>()), ...);
    }
    void Remove(Entity entity, ComponentType type);

private:
    friend class CommandBuffer;
    friend class QueryCore;

    static constexpr uint32_t LivingPool = 1;
    static constexpr uint32_t MaxPools = 1024;
    // Each bit of a slot's record stands for a group of this many pools.
    static constexpr uint32_t PoolsPerGroup = MaxPools / 64;

    const ComponentPool& PoolOf(ComponentType type) const { return m_Pools[type.Info->PoolIndex]; }
    ComponentPool& OpenPool(ComponentType type)
    {
        ComponentPool& pool = m_Pools[type.Info->PoolIndex];
        return type.Info->PoolIndex != 0 && pool.Type() ? pool : OpenNewPool(type);
    }
    ComponentPool& OpenNewPool(ComponentType type);
    bool Holds(const ComponentPool& pool, Entity entity) const
    {
        return pool.Has(entity.Index) && m_Versions[entity.Index] == entity.Version;
    }

    // Slots are set aside a word's worth at a time for one of these, and each takes the lowest free slot of its own.
    enum class SlotKind : uint8_t { Any, Packed, ForShow };
    static constexpr size_t SlotKinds = 3;

    // Sets a handle aside for an entity that does not exist until `CreateReserved`.
    Entity Reserve(SlotKind kind = SlotKind::Any);
    Entity TakeSlot(SlotKind kind);
    void CreateReserved(Entity entity);
    void DestroySlot(uint32_t slot);
    // Keeps the slot's record of its pools, which lets destroying visit only the groups that hold one.
    void Joined(uint32_t slot, uint32_t pool) { m_SlotPools[slot] |= uint64_t{1} << pool / PoolsPerGroup; }
    void CopyComponents(Entity original, Entity copy, const EntityCopies& copies);
    void BeginChange();
    [[noreturn]] static void ThrowMissing(Entity entity, ComponentType type);

    std::unique_ptr<ComponentPool[]> m_Pools;
    std::vector<ComponentPool*> m_OpenPools;
    std::vector<uint32_t> m_Versions;
    // For each slot, a bit for each group of pools in which it was given a value, the living pool aside. Removing
    // a value leaves the bit, and destroying clears it. One word a slot keeps the record in the cache, where the
    // commands at the end of a frame add and remove components of entities all over the store. It reaches as far as
    // the highest slot taken since the store was last emptied.
    std::vector<uint64_t> m_SlotPools;
    // The kind of each word of slots.
    std::vector<SlotKind> m_WordKinds;
    // For each kind, a heap with the lowest slot on top, which keeps the entities dense.
    std::vector<uint32_t> m_FreeSlots[SlotKinds];
    uint64_t m_ChangeCount = 0;
};

} // namespace Engine
