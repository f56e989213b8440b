#pragma once

#include <string>
#include <vector>

namespace Engine {

struct Shader;

// A shader, compiled for the current graphics context together with the code that all shaders share.
class ShaderProgram {
public:
    // A uniform that takes its value from the material.
    struct Parameter {
        std::string Name;
        int Location = -1;
        unsigned Type = 0;
    };

    // Logs the compiler's message when it fails.
    explicit ShaderProgram(const Shader& shader);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool IsValid() const { return m_IsValid; }
    void Use() const;
    int Location(const char* uniform) const;
    const std::vector<Parameter>& Parameters() const { return m_Parameters; }

private:
    void FindParameters();

    unsigned m_Name;
    bool m_IsValid = false;
    std::vector<Parameter> m_Parameters;
};

} // namespace Engine
