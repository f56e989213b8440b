#pragma once

#include "engine/core/NamedEnum.h"

// Names the fields of a struct or class, in a public section of it. That one line serves configuration, templates,
// saves, JSON and deep copies. A leading "m_" is not part of a field's name in data.
//     struct Cost { CurrencyType Type{}; double Amount = 1; FIELDS(Type, Amount) };
// A type that has `void OnLoaded()` gets that call after its fields were read; a `DataError` from it is reported
// like a bad field.
#define FIELDS(...)                                                                                                    \
    template <class List>                                                                                              \
    void ListFields(List& fieldList)                                                                                   \
    {                                                                                                                  \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                        \
    }

// The same for a class that adds fields to those of its base.
#define FIELDS_AFTER(Base, ...)                                                                                        \
    template <class List>                                                                                              \
    void ListFields(List& fieldList)                                                                                   \
    {                                                                                                                  \
        Base::ListFields(fieldList);                                                                                   \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                        \
    }

namespace Engine {

// Base of the types that data picks by name. A `std::shared_ptr<Base>` field is written as {"$type": "Derived", ...};
// each such type is listed once, in a .cpp file, with `REGISTER_TYPES` (engine/data/Fields.h).
class Record {
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    FIELDS()
};

} // namespace Engine
