#pragma once

#include "engine/data/Reader.h"
#include "engine/data/Record.h"

namespace Engine {

// How a type is read and written. To make another type a field, specialize it with
//     static void Read(T& value, const Json& json, Reader& reader);
//     static Json Write(const T& value, Writer& writer);
// and, if it has something to do when the data leaves the field out,
//     static void ReadAbsent(T& value, std::string_view name, Reader& reader);
template <class T>
struct Codec;

// The fields of one live record, with their types erased so that the code that walks them exists once.
class FieldList {
public:
    struct Operations {
        void (*Read)(void* value, const Json& json, Reader& reader);
        Json (*Write)(const void* value, Writer& writer);
        void (*ReadAbsent)(void* value, std::string_view name, Reader& reader);
    };

    struct Field {
        std::string_view Name;
        void* Value;
        const Operations* Type;
    };

    template <class... T>
    void Add([[maybe_unused]] std::string_view names, T&... values)
    {
        (AddField(names, values), ...);
    }

    std::span<const Field> Fields() const { return m_Fields; }
    // Null unless the record keeps the fields that it does not know.
    KeptFields* Kept() const { return m_Kept; }

    void Read(const Json& json, Reader& reader) const;
    Json Write(Writer& writer) const;

private:
    template <class T>
    static constexpr Operations OperationsFor{
        [](void* value, const Json& json, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
        [](const void* value, Writer& writer) { return Codec<T>::Write(*static_cast<const T*>(value), writer); },
        []([[maybe_unused]] void* value, [[maybe_unused]] std::string_view name, [[maybe_unused]] Reader& reader) {
            if constexpr (requires { &Codec<T>::ReadAbsent; })
                Codec<T>::ReadAbsent(*static_cast<T*>(value), name, reader);
        }};

    template <class T>
    void AddField(std::string_view& names, T& value)
    {
        if constexpr (std::same_as<T, KeptFields>)
            Keep(names, value);
        else
            AddField(names, &value, &OperationsFor<T>);
    }
    void AddField(std::string_view& names, void* value, const Operations* type);
    void Keep(std::string_view& names, KeptFields& kept);

    std::vector<Field> m_Fields;
    KeptFields* m_Kept = nullptr;
};

template <class T>
concept HasFields = requires(T& value, FieldList& list)
{
    value.ListFields(list);
};

// Reads a record field by field, and then tells it so.
template <HasFields T>
void ReadRecord(T& record, const Json& json, Reader& reader)
{
    FieldList fields;
    record.ListFields(fields);
    fields.Read(json, reader);
    if constexpr (requires { record.OnLoaded(); }) {
        try {
            record.OnLoaded();
        } catch (const DataError& error) {
            reader.Fail(error.what());
        }
    }
}

} // namespace Engine
