#pragma once

#include "engine/data/FieldList.h"

#include <memory>

namespace Engine {

// A polymorphic record in a long authored list, where {"$type": "SayCommand", "Text": "Hi", "By": "Ann"} may be
// written {"Say": "Hi", "By": "Ann"}: the first key names the type, with or without `Base::TypeSuffix`, and its value,
// unless it is null, is the type's first own field. A type's name alone stands for a record with all its defaults.
template <class Base>
class Shorthand : public std::shared_ptr<Base> {
public:
    using std::shared_ptr<Base>::shared_ptr;
};

// Gives the form with "$type". `inheritedFields` is the number of fields that come before a type's own.
Json ExpandShorthand(const Json& json, std::string_view typeSuffix, size_t inheritedFields);

template <class Base>
struct Codec<Shorthand<Base>> {
    using Pointer = Codec<std::shared_ptr<Base>>;

    static void Read(Shorthand<Base>& record, const Json& json, Reader& reader)
    {
        FieldList inherited;
        Base sample;
        sample.ListFields(inherited);
        Pointer::Read(record, ExpandShorthand(json, Base::TypeSuffix, inherited.Fields().size()), reader);
    }
    static Json Write(const Shorthand<Base>& record, Writer& writer) { return Pointer::Write(record, writer); }
};

} // namespace Engine
