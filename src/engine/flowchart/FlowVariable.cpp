/*
 * Registers the stock variable types, gives their values as text, and reads declarations in which
 * a bare literal stands for a typed variable.
 */
#include "engine/flowchart/FlowVariable.h"

#include "engine/data/Fields.h"

#include <fmt/format.h>

namespace Engine {
namespace {

std::string_view TypeOfLiteral(const Json& json)
{
    if (json.IsBool())
        return "Bool";
    // Integers are asked for before numbers in general, or 3 could end up as a Float.
    if (json.IsInteger())
        return "Int";
    if (json.IsNumber())
        return "Float";
    // Whatever is left, null included, counts as a String.
    return json.IsArray() ? "Vector" : "String";
}

} // namespace

REGISTER_TYPES(BoolVariable, IntVariable, FloatVariable, StringVariable, VectorVariable, ObjectVariable);

std::string VariableText(bool value)
{
    return fmt::to_string(value);
}

std::string VariableText(int value)
{
    return fmt::to_string(value);
}

std::string VariableText(float value)
{
    return fmt::to_string(value);
}

std::string VariableText(const std::string& value)
{
    return value;
}

void Codec<VariableDeclaration>::Read(VariableDeclaration& declaration, const Json& json, Reader& reader)
{
    // A literal is wrapped under its type, so 3 becomes {"Int": 3}; an object passes through as it
    // is.
    const Json shorthand = json.IsObject() ? json : Json(Json::Object{{std::string(TypeOfLiteral(json)), json}});
    Codec<Shorthand<FlowVariable>>::Read(declaration.Variable, shorthand, reader);
}

Json Codec<VariableDeclaration>::Write(const VariableDeclaration& declaration, Writer& writer)
{
    return Codec<Shorthand<FlowVariable>>::Write(declaration.Variable, writer);
}

} // namespace Engine
