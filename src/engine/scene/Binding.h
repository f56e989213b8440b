#pragma once

// Lets handle fields be read from templates and maps. Include this where components are registered.

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Finds what a handle field in the data refers to. Templates refer by path, maps by object id.
class ObjectResolver {
public:
    // Whether the candidate, a scene object or a component, is of the field's type.
    using Accepts = bool (*)(Tracked* candidate);

    virtual ~ObjectResolver() = default;

    virtual Tracked* Resolve(const Json& reference, Accepts accepts) = 0;
    // For a field that the data leaves out.
    virtual Tracked* ResolveByFieldName(std::string_view /*name*/, Accepts) { return nullptr; }

    // The object itself, or else its first component that is accepted.
    static Tracked* FindOn(SceneObject* object, Accepts accepts);
};

namespace Detail {

Tracked* ReadHandle(const Json& json, ObjectResolver::Accepts accepts, Reader& reader);
Tracked* ReadAbsentHandle(std::string_view name, ObjectResolver::Accepts accepts, bool isRequired, Reader& reader);
Json WriteHandle(Tracked* target, Writer& writer);

template <class T, bool IsRequired>
struct HandleCodec {
    static bool Accepts(Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; }

    static void Read(Handle<T>& handle, const Json& json, Reader& reader)
    {
        handle = dynamic_cast<T*>(ReadHandle(json, Accepts, reader));
    }
    static void ReadAbsent(Handle<T>& handle, std::string_view name, Reader& reader)
    {
        if (!handle)
            handle = dynamic_cast<T*>(ReadAbsentHandle(name, Accepts, IsRequired, reader));
    }
    static Json Write(const Handle<T>& handle, Writer& writer) { return WriteHandle(handle.Get(), writer); }
};

} // namespace Detail

template <class T>
struct Codec<Handle<T>> : Detail::HandleCodec<T, true> {
};

template <class T>
struct Codec<OptionalHandle<T>> : Detail::HandleCodec<T, false> {
};

} // namespace Engine
