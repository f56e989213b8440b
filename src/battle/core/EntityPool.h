#pragma once

#include "engine/entities/Entity.h"
#include "framework/core/Singleton.h"
#include "game/Gloamrun.h"

#include <stdexcept>
#include <unordered_map>

namespace Gloamrun {

// Knows which entity was made from which object of the level's map, so that the story can address it. The key is the
// object's `PlacedId`.
class EntityPool : public Singleton<EntityPool> {
public:
    void Add(int key, Entity entity)
    {
        if (!m_Pool.emplace(key, entity).second)
            throw std::invalid_argument("Two entities were made from one placed object");
    }

    // Null for an unknown key.
    Entity GetEntity(int key) const
    {
        const auto found = m_Pool.find(key);
        return found == m_Pool.end() ? Entity{} : found->second;
    }

    void Clear() { m_Pool.clear(); }

private:
    std::unordered_map<int, Entity> m_Pool;
};

} // namespace Gloamrun
