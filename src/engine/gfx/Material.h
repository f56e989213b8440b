#pragma once

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture;

// The source of a fragment shader's `Shade` function; see docs/drawing.md.
struct Shader {
    std::string Name;
    std::string Source;
};

// A shader and values for its parameters. An object that wants values of its own takes a `Copy`.
class Material {
public:
    // Every material has these two, with or without a shader: a texture in place of the paint's, and a further tint.
    static constexpr std::string_view MainTexture = "_Texture1";
    static constexpr std::string_view BaseColor = "_BaseColor";

    Material() = default;
    explicit Material(std::shared_ptr<const Shader> shader) : m_Shader(std::move(shader)) {}

    // From the ".material" file of that address, or else from its ".shader" file with every value at zero.
    static std::shared_ptr<Material> LoadAsset(const std::string& address);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    // A value that was never set reads as zero, a colour as white.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    const Texture* GetTexture(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.R, color.G, color.B, color.A}); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);

    const Shader* GetShader() const { return m_Shader.get(); }

private:
    std::shared_ptr<const Shader> m_Shader;
    std::map<std::string, Vec4, std::less<>> m_Values;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> m_Textures;
};

} // namespace Engine
