#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/data/Record.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// Base of a configuration asset that is a list of entries.
template <class T>
struct SerializedListDatabase : Record {
    std::vector<T> Values;

    FIELDS(Values)
};

// Base of a configuration asset that is a table of entries.
template <class Key, class Value>
struct SerializedDicDatabase : Record {
    OrderedMap<Key, Value> Tables;

    FIELDS(Tables)
};

} // namespace QuorvexFramework
