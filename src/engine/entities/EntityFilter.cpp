/*
 * Adds component types to a filter's fixed-size sets, and throws rather than write past the
 * sixteenth.
 */
#include "engine/entities/EntityFilter.h"

#include <stdexcept>

namespace Engine {

void EntityFilter::TypeSet::Add(ComponentType type)
{
    if (m_Count == MaxTypesPerSet)
        throw std::length_error("A filter names too many component types.");
    m_Types[m_Count++] = type.Info;
}

} // namespace Engine
