/*
 * Builds a material from its `.material` file, or straight from a shader if there is no such file,
 * and answers for its parameters by name. Vectors and colours are read from the same map, while
 * textures have their own. Asking for a name that was not set gives a default and no error.
 */
#include "engine/gfx/Material.h"

#include "engine/assets/Assets.h"

namespace Engine {

namespace {

struct MaterialRecord {
    std::string Shader;
    OrderedMap<std::string, float> Floats;
    OrderedMap<std::string, Vec4> Vectors;
    OrderedMap<std::string, Color> Colors;
    FIELDS(Shader, Floats, Vectors, Colors)
};

} // namespace

std::shared_ptr<Material> Material::LoadAsset(const std::string& address)
{
    const ContentFile* file = ContentFiles::Find(address, ".material");
    // Without a file the address itself becomes the shader's name, and the material starts with no
    // values.
    const auto record = file ? FromJson<MaterialRecord>(file->ReadJson(), file->Name) : MaterialRecord{address};

    auto material = std::make_shared<Material>();
    // A material file may leave its shader empty, and `m_Shader` is then not set here.
    if (!file || !record.Shader.empty()) {
        const ContentFile& source = ContentFiles::Require(record.Shader, ".shader");
        material->m_Shader = std::make_shared<Shader>(Shader{source.Name, source.ReadAll()});
    }
    for (const auto& [name, value] : record.Floats)
        material->SetFloat(name, value);
    for (const auto& [name, value] : record.Vectors)
        material->SetVector(name, value);
    for (const auto& [name, value] : record.Colors)
        material->SetColor(name, value);
    return material;
}

Vec4 Material::GetVector(std::string_view name) const
{
    const auto found = m_Values.find(name);
    return found != m_Values.end() ? found->second : Vec4{};
}

Color Material::GetColor(std::string_view name) const
{
    const auto found = m_Values.find(name);
    // An unset colour is white, which leaves a product unchanged, whereas `GetVector` gives zeros
    // for the same name.
    if (found == m_Values.end())
        return Color::White();
    const Vec4& value = found->second;
    return {value.r, value.g, value.b, value.a};
}

// The material keeps its share of the texture, so the plain pointer is good only while that entry
// stays in place.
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
