#pragma once

#include "engine/data/Fields.h"
#include "game/Gloamrun.h"

#include <variant>

namespace Gloamrun {

// Reads and writes the records whose member "Para" has a shape that another of their fields decides. Such a record
// leaves `Para` out of its `FIELDS`, and its `ResetPara` gives it the default value of the kind.
template <class T>
void ReadWithPara(T& record, const Json& json, Reader& reader)
{
    if (!reader.Expect(json.IsObject(), "an object"))
        return;
    Json others = json;
    const Json para = others.Take("Para");
    ReadRecord(record, others, reader);
    record.ResetPara();
    if (para.IsNull())
        return;

    const Reader::Step step(reader, "Para");
    std::visit(
        [&]<class Value>(Value& value) {
            if constexpr (std::same_as<Value, std::monostate>)
                reader.Fail("this kind takes no parameter");
            else
                Codec<Value>::Read(value, para, reader);
        },
        record.Para);
}

template <class T>
Json WriteWithPara(const T& record, Writer& writer)
{
    FieldList fields;
    const_cast<T&>(record).ListFields(fields);
    Json json = fields.Write(writer);
    std::visit(
        [&]<class Value>(const Value& value) {
            if constexpr (!std::same_as<Value, std::monostate>)
                json.Set("Para", Codec<Value>::Write(value, writer));
        },
        record.Para);
    return json;
}

} // namespace Gloamrun

// Defines what `DECLARE_CODEC` declared for such a record, outside any namespace.
#define DEFINE_PARA_CODEC(Type)                                                                                        \
    void Engine::Codec<Type>::Read(Type& value, const Json& json, Reader& reader)                                      \
    {                                                                                                                  \
        Gloamrun::ReadWithPara(value, json, reader);                                                                   \
    }                                                                                                                  \
    Engine::Json Engine::Codec<Type>::Write(const Type& value, Writer& writer)                                         \
    {                                                                                                                  \
        return Gloamrun::WriteWithPara(value, writer);                                                                 \
    }
