#pragma once

#include "engine/core/NamedEnum.h"

#include <memory>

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

class Json;

// What a tolerant reading (a save, a server's answer) found in a record and did not know: the fields that a newer
// build added. Listed among a record's fields, it is no field of its own but gives them back when the record is
// written, so that a record passing through this build loses none of them:
//     struct Blog { int Id = 0; KeptFields Kept; FIELDS(Id, Kept) };
// A derived record shares the one of its base.
struct KeptFields {
    // An object; null while there is none.
    std::shared_ptr<const Json> Members;
    // Set by a file format that numbers its versions, on the record at the top of a file that a newer version of the
    // same format wrote; writing the record gives the file that number again, under which the kept fields mean what
    // they say. Zero otherwise.
    int NewerVersion = 0;

    // Kept fields are no part of what a record is.
    bool operator==(const KeptFields&) const { return true; }
};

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
