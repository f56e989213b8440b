#include "engine/gfx/Material.h"

namespace Engine {

Vec4 Material::GetVector(std::string_view name) const
{
    const auto found = m_Values.find(name);
    return found != m_Values.end() ? found->second : Vec4{};
}

Color Material::GetColor(std::string_view name) const
{
    const auto found = m_Values.find(name);
    if (found == m_Values.end())
        return Color::White();
    const Vec4& value = found->second;
    return {value.r, value.g, value.b, value.a};
}

const Texture* Material::GetTexture(std::string_view name) const
{
    const auto found = m_Textures.find(name);
    return found != m_Textures.end() ? found->second.get() : nullptr;
}

void Material::SetVector(std::string_view name, Vec4 value)
{
    m_Values.insert_or_assign(std::string(name), value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture)
{
    m_Textures.insert_or_assign(std::string(name), std::move(texture));
}

} // namespace Engine
