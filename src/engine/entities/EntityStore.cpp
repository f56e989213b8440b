/*
 * Gives out entity handles made of a slot and a version, and keeps components in one pool per
 * type, addressed by slot. TakeSlot sets a handle aside, and CreateReserved makes it exist by
 * entering the slot in the living pool. Add puts a value in its pool and marks the pool's group in
 * the slot's record, which DestroySlot walks to find what to erase. Taking slots, adding, removing
 * and destroying start with BeginChange.
 */
#include "engine/entities/EntityStore.h"

#include "engine/entities/Jobs.h"
#include "engine/entities/TypeName.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

// The first pool stays empty, and the second has a bit for every entity that exists.
uint32_t nextPoolIndex = 2;

struct Living {};

class GroupCopies final : public EntityCopies {
public:
    Entity Of(Entity original) const override
    {
        const auto found = Copies.find(original);
        return found == Copies.end() ? original : found->second;
    }

    std::map<Entity, Entity> Copies;
};

} // namespace

// Slot 0 belongs to the null handle and is never given out.
EntityStore::EntityStore() : m_Pools(std::make_unique<ComponentPool[]>(MaxPools)), m_Versions(1), m_SlotPools(1)
{
    m_Pools[LivingPool].SetType(ComponentType::Of<Living>());
}

EntityStore::~EntityStore() = default;

Entity EntityStore::CreatePacked()
{
    const Entity entity = TakeSlot(SlotKind::Packed);
    CreateReserved(entity);
    return entity;
}

Entity EntityStore::Reserve(SlotKind kind)
{
    return TakeSlot(kind);
}

Entity EntityStore::TakeSlot(SlotKind kind)
{
    BeginChange();
    std::vector<uint32_t>& freeSlots = m_FreeSlots[static_cast<size_t>(kind)];
    if (freeSlots.empty()) {
        // A word of slots goes wholly to one kind. The very first word yields one slot fewer,
        // because slot 0 already has its version.
        m_WordKinds.push_back(kind);
        // Ascending slots already form a heap.
        while (m_Versions.size() < m_WordKinds.size() * ComponentPool::SlotsPerWord) {
            freeSlots.push_back(static_cast<uint32_t>(m_Versions.size()));
            m_Versions.push_back(1);
        }
    }
    std::pop_heap(freeSlots.begin(), freeSlots.end(), std::greater<>());
    const uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    // DestroyAll can cut the record short while the versions stay, so a slot from the heap may lie
    // beyond its end.
    if (slot >= m_SlotPools.size())
        m_SlotPools.resize((slot / ComponentPool::SlotsPerWord + 1) * ComponentPool::SlotsPerWord);
    return {slot, m_Versions[slot]};
}

void EntityStore::CreateReserved(Entity entity)
{
    m_Pools[LivingPool].Put(entity.Index, nullptr);
}

Entity EntityStore::Instantiate(Entity original)
{
    if (!Exists(original))
        return {};

    GroupCopies group;
    // All copies are made before any component is copied, so that relinking finds every member
    // whatever the order. The check for an earlier copy covers a member listed twice and a root
    // that lists itself.
    group.Copies[original] = Create();
    if (const auto* members = Find<Buffer<LinkedEntity>>(original)) {
        for (const LinkedEntity& member : *members) {
            if (Exists(member.Value) && !group.Copies.contains(member.Value))
                group.Copies[member.Value] = Create();
        }
    }
    for (const auto& [member, copy] : group.Copies) {
        CopyComponents(member, copy, group);
        Remove<EntityTemplate>(copy);
    }
    return group.Of(original);
}

void EntityStore::CopyComponents(Entity original, Entity copy, const EntityCopies& copies)
{
    for (ComponentPool* pool : m_OpenPools) {
        if (!pool->Has(original.Index))
            continue;
        void* value = pool->Put(copy.Index, pool->Address(original.Index));
        Joined(copy.Index, pool->Type().Info->PoolIndex);
        if (const auto relink = pool->Type().Info->Relink)
            relink(value, copies);
    }
}

void EntityStore::Destroy(Entity entity)
{
    BeginChange();
    if (!Exists(entity))
        return;

    // The list is moved out first because DestroySlot erases the buffer. A root that lists itself
    // does not recurse for ever: its version has moved on by then, so Exists fails.
    Buffer<LinkedEntity> members;
    if (auto* linked = Find<Buffer<LinkedEntity>>(entity))
        members = std::move(*linked);
    DestroySlot(entity.Index);
    for (const LinkedEntity& member : members)
        Destroy(member.Value);
}

void EntityStore::DestroyAll()
{
    BeginChange();
    for (uint32_t slot = 1; slot < m_Versions.size(); ++slot) {
        if (m_Pools[LivingPool].Has(slot))
            DestroySlot(slot);
    }
    m_Pools[LivingPool].Release();
    for (ComponentPool* pool : m_OpenPools)
        pool->Release();
    // A slot that a command has reserved becomes an entity all the same, and needs its record of pools.
    size_t freeSlots = 0;
    for (const std::vector<uint32_t>& slots : m_FreeSlots)
        freeSlots += slots.size();
    // The one added is slot 0: of 128 versions, 127 free slots mean that none is reserved, and 126
    // that one still is.
    if (freeSlots + 1 == m_Versions.size())
        m_SlotPools = std::vector<uint64_t>(1);
}

void EntityStore::DestroySlot(uint32_t slot)
{
    // Each turn clears the lowest set bit, so the record is zero for the slot's next entity. Bit 3
    // covers pools 48 to 63; bit 0 starts at pool 2, past the living pool.
    for (uint64_t& groups = m_SlotPools[slot]; groups != 0; groups &= groups - 1) {
        const uint32_t first = std::countr_zero(groups) * PoolsPerGroup;
        for (uint32_t pool = std::max(first, LivingPool + 1); pool < first + PoolsPerGroup; ++pool) {
            if (m_Pools[pool].Has(slot))
                m_Pools[pool].Erase(slot);
        }
    }
    m_Pools[LivingPool].Erase(slot);
    // After this, handle 5:1 is stale and the slot's next entity is 5:2.
    ++m_Versions[slot];
    std::vector<uint32_t>& freeSlots =
        m_FreeSlots[static_cast<size_t>(m_WordKinds[slot / ComponentPool::SlotsPerWord])];
    freeSlots.push_back(slot);
    std::push_heap(freeSlots.begin(), freeSlots.end(), std::greater<>());
}

void* EntityStore::Add(Entity entity, ComponentType type, const void* valueOrNull)
{
    BeginChange();
    if (!Exists(entity)) {
        throw std::logic_error(fmt::format("Cannot add {} to entity {}:{}, which does not exist.",
                                           UnqualifiedName(*type.Info->Name), entity.Index, entity.Version));
    }
    void* value = OpenPool(type).Put(entity.Index, valueOrNull);
    // Comes after OpenPool, which may only now have given the type its index.
    Joined(entity.Index, type.Info->PoolIndex);
    return value;
}

void EntityStore::Remove(Entity entity, ComponentType type)
{
    BeginChange();
    if (Has(entity, type))
        m_Pools[type.Info->PoolIndex].Erase(entity.Index);
}

// The index belongs to the type and is shared by all stores, while each store opens its own pool,
// hence two separate checks.
ComponentPool& EntityStore::OpenNewPool(ComponentType type)
{
    if (type.Info->PoolIndex == 0) {
        if (nextPoolIndex == MaxPools)
            throw std::length_error("There are too many component types.");
        type.Info->PoolIndex = nextPoolIndex++;
    }
    ComponentPool& pool = m_Pools[type.Info->PoolIndex];
    if (!pool.Type()) {
        pool.SetType(type);
        m_OpenPools.push_back(&pool);
    }
    return pool;
}

void EntityStore::BeginChange()
{
    if (Jobs::InParallelJob())
        throw std::logic_error("A parallel job cannot create, destroy, add or remove at once: record a command.");
    // Counts attempts too: destroying a missing entity also raises it.
    ++m_ChangeCount;
}

void EntityStore::ThrowMissing(Entity entity, ComponentType type)
{
    throw std::logic_error(
        fmt::format("Entity {}:{} has no {}.", entity.Index, entity.Version, UnqualifiedName(*type.Info->Name)));
}

} // namespace Engine
