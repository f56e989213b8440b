// The stock commands that steer a flowchart and its scene. They are only ever made from data.

#include "engine/flowchart/Flowchart.h"
#include "engine/scene/Binding.h"

#include <compare>

namespace Engine {
namespace {

NAMED_ENUM(Comparison, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual);
NAMED_ENUM(Assignment, Set, Add);

// Variables of all types are compared and assigned in their form as data.
Json ValueOf(FlowVariable& variable)
{
    FieldList fields;
    RecordType::Of(typeid(variable)).ListFields(variable, fields);
    Writer writer;
    return fields.Write(writer)["Value"];
}

Json ValueOf(const FlowValue<Json>& value, const Flowchart& chart)
{
    return value.Variable.empty() ? value.Literal : ValueOf(chart.GetVariable(value.Variable));
}

bool Holds(const Json& left, Comparison comparison, const Json& right)
{
    std::partial_ordering order = left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    // At a variable's precision, or 0.1 would not equal 0.1.
    if (left.IsNumber() && right.IsNumber())
        order = static_cast<float>(left.AsNumber()) <=> static_cast<float>(right.AsNumber());
    switch (comparison) {
    case Comparison::Equal:
        return order == 0;
    case Comparison::NotEqual:
        return order != 0;
    case Comparison::Less:
        return order < 0;
    case Comparison::LessOrEqual:
        return order <= 0;
    case Comparison::Greater:
        return order > 0;
    case Comparison::GreaterOrEqual:
        return order >= 0;
    }
    return false;
}

class WaitCommand : public FlowCommand {
public:
    FlowValue<float> Seconds{1};
    FIELDS(Seconds)

private:
    void OnEnter() override { ContinueAfter(Get(Seconds)); }
    void OnExit() override { StopRoutines(this); }
};

// Goes to another block: always, or only when a variable compares to a value as asked.
class BranchCommand : public FlowCommand {
public:
    std::string Block;
    std::string If;
    Comparison Is = Comparison::Equal;
    FlowValue<Json> Value{true};
    FIELDS(Block, If, Is, Value)

    Outline Describe() const override { return {.Blocks = {Block}, .MayContinue = !If.empty()}; }

private:
    void OnEnter() override
    {
        if (If.empty() || Holds(ValueOf(Chart().GetVariable(If)), Is, ValueOf(Value, Chart())))
            GoTo(Block);
        else
            Continue();
    }
};

class SetVariableCommand : public FlowCommand {
public:
    std::string Name;
    FlowValue<Json> Value{true};
    Assignment Operation = Assignment::Set;
    FIELDS(Name, Value, Operation)

private:
    void OnEnter() override
    {
        FlowVariable& variable = Chart().GetVariable(Name);
        Json value = ValueOf(Value, Chart());
        if (Operation == Assignment::Add)
            value = ValueOf(variable).AsNumber() + value.AsNumber();

        Reader reader(Chart().Object().Path());
        const Reader::Step step(reader, Name);
        RecordType::Of(typeid(variable)).Read(variable, Json::Object{{"Value", value}}, reader);
        reader.ThrowErrors();
        Continue();
    }
};

class SetActiveCommand : public FlowCommand {
public:
    FlowValue<SceneReference> Target;
    FlowValue<bool> Active{true};
    FIELDS(Target, Active)

private:
    void OnEnter() override
    {
        GetObject(Target).SetActive(Get(Active));
        Continue();
    }
};

// Ends the scene. Whoever started a flowchart waits for its object to go.
class DestroySelfCommand : public FlowCommand {
public:
    Outline Describe() const override { return {.MayContinue = false}; }

private:
    void OnEnter() override
    {
        Chart().Object().Destroy();
        Chart().Stop();
    }
};

} // namespace

REGISTER_TYPES(WaitCommand, BranchCommand, SetVariableCommand, SetActiveCommand, DestroySelfCommand);

} // namespace Engine
