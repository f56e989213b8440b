#pragma once

#include "engine/data/Record.h"

#include <memory>
#include <typeindex>

namespace Engine {

class FieldList;
class Json;
class Reader;

// A registered record or component type: the only things that data can make by name.
struct RecordType {
    std::string_view Name;
    std::type_index Type;
    std::unique_ptr<Record> (*Make)();
    void (*ListFields)(Record& record, FieldList& fields);
    void (*Read)(Record& record, const Json& json, Reader& reader);

    static void Register(const RecordType& type);
    static const RecordType* Find(std::string_view name);
    static const RecordType* Find(std::type_index type);
    // Throws for a type that was not registered.
    static const RecordType& Of(std::type_index type);
    // Sorted by name.
    static std::vector<const RecordType*> All();
};

template <class T>
std::string_view RegisteredName()
{
    return RecordType::Of(typeid(T)).Name;
}

} // namespace Engine
