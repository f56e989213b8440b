#pragma once

#include "engine/entities/World.h"
#include "levels/conversion/Conversion.h"
#include "levels/goals/GoalComponents.h"

namespace Gloamrun {

// Gives its object's entity one component, whose fields are the script's. ComponentAuthoring.cpp names the kinds.
template <class T>
class ComponentAuthoring final : public Convertible {
public:
    T Value{};

    template <class List>
    void ListFields([[maybe_unused]] List& fields)
    {
        if constexpr (requires { Value.ListFields(fields); })
            Value.ListFields(fields);
    }

    void Convert(Entity entity, World& world) override { world.Add(entity, Value); }
};

using GoalAreaAuthoring = ComponentAuthoring<GoalArea>;

// Makes a goal's area wait for one placed object.
class TargetEscapeGoalAreaAuthoring final : public Convertible {
public:
    Handle<SceneObject> Target;
    bool NeedDestroy = true;
    FIELDS(Target, NeedDestroy)

    void Convert(Entity entity, World& world) override
    {
        world.Add(entity, TargetEscapeGoalArea{EntityConverter::PrimaryEntity(Target.Get()), NeedDestroy});
    }
};

} // namespace Gloamrun
