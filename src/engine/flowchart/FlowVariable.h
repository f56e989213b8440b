#pragma once

#include "engine/data/Shorthand.h"
#include "engine/scene/SceneReference.h"

#include <optional>

namespace Engine {

// A named value of a flowchart. The game adds a type of its own by deriving from `TypedVariable` and registering it.
class FlowVariable : public Record {
public:
    static constexpr std::string_view TypeSuffix = "Variable";

    // As it appears in dialogue.
    virtual std::string ToText() const { return {}; }
};

std::string VariableText(bool value);
std::string VariableText(int value);
std::string VariableText(float value);
std::string VariableText(const std::string& value);

template <class T>
class TypedVariable : public FlowVariable {
public:
    T Value{};
    FIELDS(Value)

    std::string ToText() const override
    {
        if constexpr (requires { VariableText(Value); })
            return VariableText(Value);
        return {};
    }
};

using BoolVariable = TypedVariable<bool>;
using IntVariable = TypedVariable<int>;
using FloatVariable = TypedVariable<float>;
using StringVariable = TypedVariable<std::string>;
using VectorVariable = TypedVariable<Vec3>;
using ObjectVariable = TypedVariable<SceneReference>;

// A variable in data: its first value, which tells its type, or a shorthand like {"Object": "Gate"}.
struct VariableDeclaration {
    Shorthand<FlowVariable> Variable;
};

template <>
struct Codec<VariableDeclaration> {
    static void Read(VariableDeclaration& declaration, const Json& json, Reader& reader);
    static Json Write(const VariableDeclaration& declaration, Writer& writer);
};

// A field of a command that holds a literal or, written "@Name", a variable. `FlowCommand::Get` reads it.
template <class T>
struct FlowValue {
    static constexpr char VariableMark = '@';

    T Literal{};
    std::string Variable;
};

template <class T>
struct Codec<FlowValue<T>> {
    static void Read(FlowValue<T>& value, const Json& json, Reader& reader)
    {
        const bool isVariable = json.AsString().starts_with(value.VariableMark);
        value.Variable = isVariable ? json.AsString().substr(1) : "";
        if (!isVariable)
            Codec<T>::Read(value.Literal, json, reader);
    }
    static Json Write(const FlowValue<T>& value, Writer& writer)
    {
        return value.Variable.empty() ? Codec<T>::Write(value.Literal, writer)
                                      : Json(value.VariableMark + value.Variable);
    }
};

} // namespace Engine
