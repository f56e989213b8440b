#pragma once

#include "engine/data/Json.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

class ObjectResolver;
class Tracked;

enum class ReadMode {
    // Authored content: an unknown field or enumeration name is an error.
    Content,
    // As `Content`, and addresses that would only be loaded later must exist too.
    CheckedContent,
    // A save or a server's answer: what is unknown is skipped.
    Tolerant,
};

// The state of one reading of data into records. It goes on after an error, so that all of them are found.
class Reader {
public:
    // Adds a step to the place that errors name, for as long as it lives. The name must outlive it.
    class Step {
    public:
        Step(Reader& reader, std::string_view name);
        Step(Reader& reader, size_t index);
        Step(const Step&) = delete;
        ~Step();

    private:
        Reader& m_Reader;
    };

    // A record that several pointers in the data share.
    struct Shared {
        std::shared_ptr<void> Object;
        std::type_index Type = typeid(void);
    };

    explicit Reader(std::string source, ReadMode mode = DefaultMode());

    // The content check raises the default to `CheckedContent`.
    static ReadMode DefaultMode();
    static void SetDefaultMode(ReadMode mode);

    ReadMode Mode() const { return m_Mode; }

    // Notes "source: place: reason".
    void Fail(std::string_view reason);
    // Fails with "expected <what>" unless the condition holds, which it returns.
    bool Expect(bool condition, std::string_view what);

    const std::vector<std::string>& Errors() const { return m_Errors; }
    // A tolerant reading skipped something that it could not keep: a field of a record that keeps none, or an unknown
    // name of an enumeration.
    void NoteDropped() { ++m_DroppedCount; }
    int DroppedCount() const { return m_DroppedCount; }
    // So many errors were found that reading on would tell nothing new.
    bool HasGivenUp() const;
    // Throws a `DataError` with one line for each error, if there are any.
    void ThrowErrors() const;

    // Turns references in the data into scene objects and components; null outside templates and maps.
    ObjectResolver* Objects = nullptr;
    std::unordered_map<int64_t, Shared> SharedRecords;

private:
    std::string m_Source;
    ReadMode m_Mode;
    std::vector<std::variant<std::string_view, size_t>> m_Place;
    std::vector<std::string> m_Errors;
    int m_DroppedCount = 0;
};

// The state of one writing of records into data.
struct Writer {
    std::unordered_map<const void*, int64_t> SharedIds;
    // Handles are written as positions in this list, which only means something to a copy in the same process.
    std::vector<Tracked*> HandleTargets;
    // When set, every record gets a field of this name, as a newer build might add, with the name as its value.
    std::string NewField;
};

} // namespace Engine
