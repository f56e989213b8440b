#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/Texture.h"

#include <map>
#include <unordered_map>

namespace Engine {

// Draws batches with OpenGL ES 3. It lives inside the life of one context, which stays current on the main thread.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // The screen starts `left` pixels into the target; what lies beside it turns black.
    void Draw(const QuadBatch& batch, Int2 screenSize, Color background, int left = 0);

    // What was last drawn.
    Picture ReadPixels(Int2 screenSize) const;

    // Null while there is none.
    static GraphicsDevice* Existing();

    // Frees the device's copy of a texture, if there is a device and it has one.
    static void Forget(const Texture& texture);

private:
    void DrawCall(const QuadBatch::Call& call, Int2 screenSize, int left);
    void UploadQuads(std::span<const Quad> quads);
    void Bind(const Texture* texture, int unit);
    const ShaderProgram& ProgramFor(const QuadBatch::Call& call);
    void SetParameters(const ShaderProgram& program, const QuadBatch::Call& call);

    unsigned m_VertexBuffer = 0;
    unsigned m_IndexBuffer = 0;
    size_t m_IndexedQuads = 0;
    std::unordered_map<const Texture*, unsigned> m_Textures;
    std::map<std::string, ShaderProgram> m_MaterialPrograms; // By their source.
    ShaderProgram m_PlainProgram;
    ShaderProgram m_MaskProgram;
    Texture m_White;
};

} // namespace Engine
