/*
 * Builds an OpenGL ES program from a shader whose source supplies only `Shade`. The constructor
 * compiles the shared vertex stage and the fragment stage, links them, and looks up the material's
 * parameters only after a successful link. Failures are logged and leave `IsValid` false. The
 * graphics context must be current whenever a method here calls OpenGL, the destructor included.
 */
#include "engine/gfx/ShaderProgram.h"

#include "engine/core/Journal.h"
#include "engine/gfx/Material.h"

#include <GLES3/gl3.h>

#include <array>

namespace Engine {

namespace {

// From here on colours are premultiplied by their alpha, which keeps the edges of smooth sprites clean.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 CornerPosition;
layout(location = 1) in vec2 CornerUv;
layout(location = 2) in vec4 CornerTint;
layout(location = 3) in float CornerWhiteness;
uniform vec2 ScreenSize;
out vec2 Position;
out vec2 Uv;
flat out float Whiteness;
out vec4 Tint;
void main()
{
    Position = CornerPosition;
    Uv = CornerUv;
    Tint = vec4(CornerTint.rgb * CornerTint.a, CornerTint.a);
    Whiteness = CornerWhiteness;
    gl_Position = vec4(CornerPosition / ScreenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentStart = R"(#version 300 es
precision highp float;
in vec2 Position;
in vec2 Uv;
flat in float Whiteness;
in vec4 Tint;
out vec4 Result;
uniform sampler2D Image;
uniform mat3x2 ScreenToLocal;
uniform vec4 Bounds;
uniform vec4 UvBounds;

vec2 LocalPosition() { return ScreenToLocal * vec3(Position, 1.0); }
vec2 PlaceInBounds() { return (Position - Bounds.xy) / (Bounds.zw - Bounds.xy); }
vec4 Painted(vec2 uv)
{
    // The bias keeps a sprite on its full-size level until it is shown at less than half of its size.
    vec4 color = texture(Image, uv, -0.6) * Tint;
    return vec4(mix(color.rgb, color.aaa, Whiteness), color.a);
}
vec4 Shade();
void main() { Result = Shade(); }
#line 1
)";

// Compiles one stage and adds it to the program. A stage that does not compile is logged and
// attached all the same; the link then fails, which is how the constructor learns of it.
void Attach(GLuint program, GLenum stage, const std::string& source, const std::string& name)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Journal::Error("The shader {} does not compile: {}", name, message.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader: OpenGL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

ShaderProgram::ShaderProgram(const Shader& shader) : m_Name(glCreateProgram())
{
    Attach(m_Name, GL_VERTEX_SHADER, VertexSource, shader.Name);
    Attach(m_Name, GL_FRAGMENT_SHADER, FragmentStart + shader.Source, shader.Name);
    glLinkProgram(m_Name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    m_IsValid = linked;
    if (m_IsValid)
        FindParameters();
    else
        Journal::Error("The shader {} does not link.", shader.Name);
}

ShaderProgram::~ShaderProgram()
{
    glDeleteProgram(m_Name);
}

void ShaderProgram::Use() const
{
    glUseProgram(m_Name);
}

int ShaderProgram::Location(const char* uniform) const
{
    // Gives -1 for a name that is not an active uniform, and OpenGL ignores values set at -1.
    return glGetUniformLocation(m_Name, uniform);
}

void ShaderProgram::FindParameters()
{
    GLint count = 0;
    // Counts active uniforms only, so a parameter that is declared but has no effect may not be
    // listed.
    glGetProgramiv(m_Name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Name, index, name.size(), nullptr, &length, &type, name.data());
        // The underscore sets a material's parameters apart from shared uniforms such as
        // `ScreenSize` and `Bounds`.
        if (name[0] == '_')
            m_Parameters.push_back({name.data(), Location(name.data()), type});
    }
}

} // namespace Engine
