/*
 * Reads and writes handle fields. Reading asks the reader's resolver for a target of the accepted
 * type and records a failure where one is needed but not found; writing stores a position in the
 * writer's list of targets.
 */
#include "engine/scene/Binding.h"

namespace Engine {

Tracked* ObjectResolver::FindOn(SceneObject* object, Accepts accepts)
{
    if (!object || accepts(object))
        return object;
    for (const auto& component : object->Components()) {
        if (accepts(component.get()))
            return component.get();
    }
    return nullptr;
}

Tracked* Detail::ReadHandle(const Json& json, ObjectResolver::Accepts accepts, Reader& reader)
{
    // An explicit null is accepted even for a required field.
    if (json.IsNull())
        return nullptr;
    Tracked* target = reader.Objects ? reader.Objects->Resolve(json, accepts) : nullptr;
    if (!target)
        reader.Fail(fmt::format("{} names no object of the field's type", json.ToText()));
    return target;
}

Tracked* Detail::ReadAbsentHandle(std::string_view name, ObjectResolver::Accepts accepts, bool isRequired,
                                  Reader& reader)
{
    if (!reader.Objects)
        return nullptr;
    Tracked* target = reader.Objects->ResolveByFieldName(name, accepts);
    if (!target && isRequired)
        reader.Fail("the field is not bound");
    return target;
}

Json Detail::WriteHandle(Tracked* target, Writer& writer)
{
    if (!target)
        return {};
    // Repeated targets are not merged: an object written twice in a row gets two positions, such
    // as 0 and 1.
    writer.HandleTargets.push_back(target);
    return writer.HandleTargets.size() - 1;
}

} // namespace Engine
