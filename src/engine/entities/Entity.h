#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace Engine {

// A handle to an entity. The default is null; a handle that has outlived its entity has no components.
struct Entity {
    uint32_t Index = 0;
    uint32_t Version = 0;

    // True for any handle but null, stale ones too. Ask the world whether the entity still exists.
    explicit operator bool() const { return Index != 0; }
    auto operator<=>(const Entity&) const = default;
};

// Leads from the entities of a linked group to their copies. A component whose handles may point into its own
// template declares `void Relink(const EntityCopies& copies)`.
class EntityCopies {
public:
    // Gives the copy, or `original` itself when it lies outside the group.
    virtual Entity Of(Entity original) const = 0;

protected:
    ~EntityCopies() = default;
};

} // namespace Engine

template <>
struct std::hash<Engine::Entity> {
    size_t operator()(Engine::Entity entity) const { return entity.Index ^ (size_t{entity.Version} << 20); }
};
