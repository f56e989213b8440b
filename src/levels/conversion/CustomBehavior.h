#pragma once

#include "battle/ai/BehaviorComponents.h"
#include "config/UnitLogicType.h"
#include "levels/conversion/Conversion.h"

namespace Gloamrun {

struct IdleBehaviorParam {
    float Time = 0;
    FIELDS(Time)
};

struct ChatBehaviorParam {
    static constexpr size_t MostBytes = 128;

    std::string Content;
    FIELDS(Content)
};

// One step of a path that units and vehicles follow.
class CustomBehavior final : public Convertible {
public:
    Gloamrun::BehaviorType BehaviorType{};
    Gloamrun::IdleBehaviorParam IdleBehaviorParam;
    Gloamrun::ChatBehaviorParam ChatBehaviorParam;
    OptionalHandle<CustomBehavior> NextBehavior;
    OptionalHandle<CustomBehavior> LastBehavior;
    FIELDS(BehaviorType, IdleBehaviorParam, ChatBehaviorParam, NextBehavior, LastBehavior)

    // Null until the step has converted.
    Engine::Entity Entity;

    void Convert(Engine::Entity entity, World& world) override;
    bool KeepsObject() const override { return true; }

    // Puts the unit on the path that starts here, or tells it to stand.
    void DeployBehavior(World& world, Engine::Entity unit, UnitLogicType logic) const;
};

// Groups the steps of one path.
class BehaviorChain final : public Convertible {
public:
    std::vector<Handle<SceneObject>> Child;
    FIELDS(Child)

    void Convert(Entity entity, World& world) override;
};

// How configuration refers to a script of the level's map: by the name of its object.
template <class T>
struct SceneObjectBase {
    std::string Key;
    FIELDS(Key)

    // The first active one of that name, or null.
    T* Value() const;
};

using CustomBehaviorSceneObject = SceneObjectBase<CustomBehavior>;

} // namespace Gloamrun
