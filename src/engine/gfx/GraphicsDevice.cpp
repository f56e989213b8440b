/*
 * Draws the calls of a batch in order with OpenGL ES and keeps the textures, programs and indices
 * that they need on the device. `Draw` clears the target, and `DrawCall` then picks a program,
 * binds the images, sets scissor and stencil and uploads the quads. A texture is copied when first
 * bound, and afterwards only its range of changed rows. The code leans on lasting GL state: the
 * constructor binds both buffers, describes the vertices and sets the blending once.
 */
#include "engine/gfx/GraphicsDevice.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <cstddef>

namespace Engine {

namespace {

// Lets the static methods reach the device. It is null before the constructor's body and after the
// destructor has begun.
GraphicsDevice* Current = nullptr;

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr const char* PlainSource = "vec4 Shade() { return Painted(Uv); }";
// A discarded pixel leaves the stencil alone, so the mask takes the shape of the image where its
// alpha is at least a half.
constexpr const char* MaskSource = "vec4 Shade() { if (texture(Image, Uv).a < 0.5) discard; return vec4(1.0); }";

// A software rasterizer takes and frees megabytes in every frame. Handing them back to the system each time, only to
// fault them in again, tripled the time of a crowded frame.
void KeepFreedMemory()
{
    constexpr int Megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 128 * Megabyte);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so 255 arrives as 1, while floats pass unchanged. The call ties the
    // attribute to the buffer bound at that moment, which is why the constructor binds it first.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Gives the bound texture its memory.
void Allocate(Int2 size, Filter filter, bool halfSizeLevel)
{
    const GLint magnify = filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST;
    glTexStorage2D(GL_TEXTURE_2D, halfSizeLevel ? 2 : 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    // With two levels, shrinking picks the nearer one and smooths within it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, halfSizeLevel ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Copies the rows from `firstRow` up to but not including `endRow`. The blending expects colours
// multiplied by their alpha, so 200 at alpha 128 is sent as 100; the picture itself keeps its
// colours.
void UploadPremultiplied(const Picture& picture, int firstRow, int endRow)
{
    const int width = picture.Size().x;
    const Pixel* start = &picture.At(0, firstRow);
    std::vector<Pixel> pixels(start, start + static_cast<size_t>(endRow - firstRow) * width);
    for (Pixel& pixel : pixels) {
        const auto scaled = [alpha = pixel.A](uint8_t value) { return static_cast<uint8_t>(value * alpha / 255); };
        pixel = {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

// The stencil value of a pixel counts the nested masks that it lies in.
void SetMaskState(const QuadBatch::Call& call)
{
    using enum QuadBatch::MaskStep;
    const bool paints = call.Step == None;
    // Mask steps change only the stencil and must not show on the screen.
    glColorMask(paints, paints, paints, paints);
    if (paints && call.MaskDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Pixels pass if they lie in all of the call's masks. With `OutsideMask` at depth 2 the wanted
    // count is 1: inside the outer mask but not the inner one.
    glStencilFunc(GL_EQUAL, call.MaskDepth - (call.Fill.OutsideMask ? 1 : 0), 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : call.Step == Write ? GL_INCR : GL_DECR);
}

Box UvBoundsOf(std::span<const Quad> quads)
{
    // Starts inside out, so that for coordinates from 0 to 1 the first corner sets both ends.
    Box bounds{{1, 1}, {0, 0}};
    for (const Quad& quad : quads) {
        for (const Vertex& corner : quad.Corners)
            bounds = Union(bounds, {corner.Uv, corner.Uv});
    }
    return bounds;
}

void SetBox(GLint location, const Box& box)
{
    glUniform4f(location, box.Min.x, box.Min.y, box.Max.x, box.Max.y);
}

} // namespace

GraphicsDevice::GraphicsDevice()
    : m_PlainProgram({"Plain", PlainSource}),
      m_MaskProgram({"Mask", MaskSource}),
      m_White({1, 1}, Filter::Nearest, Color::White())
{
    Current = this;
    KeepFreedMemory();
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    // Both buffers stay bound from here on, and `UploadQuads` fills them without binding them
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(Vertex, Whiteness));
    glEnable(GL_BLEND);
    // Colours come premultiplied, so the source is added whole and the target is dimmed by one
    // minus its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GraphicsDevice::~GraphicsDevice()
{
    // From here on `Forget` does nothing, also for `m_White`, which is destroyed after this body.
    Current = nullptr;
    for (const auto& [texture, name] : m_Textures)
        glDeleteTextures(1, &name);
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteBuffers(1, &m_IndexBuffer);
}

void GraphicsDevice::Draw(const QuadBatch& batch, Int2 screenSize, Color background, int left)
{
    const bool hasMasks = std::ranges::any_of(batch.Calls(), [](const auto& call) { return call.MaskDepth > 0; });
    glViewport(left, 0, screenSize.x, screenSize.y);
    // Clearing obeys the colour mask and the scissor, and the last call drawn may have left either
    // one restricting it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    if (left > 0) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The viewport does not limit a clear, so the scissor keeps the background off the black
        // strip.
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, 0, screenSize.x, screenSize.y);
    }
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | (hasMasks ? GL_STENCIL_BUFFER_BIT : 0));

    glEnable(GL_SCISSOR_TEST);
    for (const QuadBatch::Call& call : batch.Calls())
        DrawCall(call, screenSize, left);
}

Picture GraphicsDevice::ReadPixels(Int2 screenSize) const
{
    Picture picture(screenSize);
    glReadPixels(0, 0, screenSize.x, screenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, 0));
    return picture;
}

GraphicsDevice* GraphicsDevice::Existing()
{
    return Current;
}

void GraphicsDevice::Forget(const Texture& texture)
{
    if (!Current)
        return;
    // Textures are known by their address. Without this, a new one at the same address would be
    // taken for the old one and shown with its copy.
    if (const auto entry = Current->m_Textures.extract(&texture))
        glDeleteTextures(1, &entry.mapped());
}

void GraphicsDevice::DrawCall(const QuadBatch::Call& call, Int2 screenSize, int left)
{
    const ShaderProgram& program = ProgramFor(call);
    program.Use();
    glUniform2f(program.Location("ScreenSize"), static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    if (call.Fill.Effect)
        SetParameters(program, call);
    // The call's image has unit 0; a material's own textures take the units from 1 up.
    Bind(call.Fill.Image, 0);

    const Int2 clipCorner = call.Clip.Min;
    const Int2 clipSize = call.Clip.Size();
    // The scissor counts from the target's corner and not the viewport's: with the screen at 100,
    // a clip that starts at 20 starts at 120.
    glScissor(left + clipCorner.x, clipCorner.y, clipSize.x, clipSize.y);
    SetMaskState(call);

    UploadQuads(call.Quads);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.Quads.size() * QuadIndices.size()), GL_UNSIGNED_INT,
                   nullptr);
}

void GraphicsDevice::UploadQuads(std::span<const Quad> quads)
{
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= m_IndexedQuads)
        return;

    // The index pattern is the same for any quads, so it is rebuilt only when too short, and then
    // for twice the number: 100 quads make room for 200. Quad 1 gets 4, 5, 6, 4, 6, 7.
    m_IndexedQuads = quads.size() * 2;
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < m_IndexedQuads; ++quad) {
        for (const uint32_t corner : QuadIndices)
            indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void GraphicsDevice::Bind(const Texture* wanted, int unit)
{
    // A single white pixel stands in for a missing image, so the quad shows its plain tint.
    const Texture& texture = wanted ? *wanted : m_White;
    const auto [entry, isNew] = m_Textures.try_emplace(&texture);
    if (isNew)
        glGenTextures(1, &entry->second);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, entry->second);

    // Artwork is made for the largest screens, and would shimmer in a small window without a smaller level.
    const Int2 size = texture.Size();
    // A texture of one pixel has no smaller level, and asking for two would be an error.
    const bool halfSizeLevel = texture.m_Filter == Filter::Smooth && !texture.m_File.empty() && size != Int2{1, 1};
    if (isNew) {
        Allocate(size, texture.m_Filter, halfSizeLevel);
        // Marks all rows of a new texture as changed, so that the upload below fills it.
        texture.m_FirstChangedRow = 0;
        texture.m_EndChangedRow = size.y;
    }
    if (texture.m_FirstChangedRow < texture.m_EndChangedRow) {
        UploadPremultiplied(texture.Pixels(), texture.m_FirstChangedRow, texture.m_EndChangedRow);
        texture.m_FirstChangedRow = texture.m_EndChangedRow = 0;
        if (halfSizeLevel)
            glGenerateMipmap(GL_TEXTURE_2D);
    }
}

const ShaderProgram& GraphicsDevice::ProgramFor(const QuadBatch::Call& call)
{
    if (call.Step == QuadBatch::MaskStep::Write)
        return m_MaskProgram;
    if (!call.Fill.Effect)
        return m_PlainProgram;
    const Shader& shader = *call.Fill.Effect->GetShader();
    // Materials with the same source share one program, built on first use. A program that is not
    // valid stays in the map, so the plain one replaces it without another attempt.
    const ShaderProgram& program = m_MaterialPrograms.try_emplace(shader.Source, shader).first->second;
    return program.IsValid() ? program : m_PlainProgram;
}

void GraphicsDevice::SetParameters(const ShaderProgram& program, const QuadBatch::Call& call)
{
    // Takes the shader from a position on the screen back to the space in which the call was
    // drawn.
    const Affine toLocal = call.ToScreen.Inverse();
    const glm::mat3x2 columns(toLocal.AxisX, toLocal.AxisY, toLocal.Origin);
    glUniformMatrix3x2fv(program.Location("ScreenToLocal"), 1, GL_FALSE, &columns[0].x);
    SetBox(program.Location("Bounds"), call.Bounds);
    SetBox(program.Location("UvBounds"), UvBoundsOf(call.Quads));

    const Material& material = *call.Fill.Effect;
    int unit = 0;
    for (const auto& [name, location, type] : program.Parameters()) {
        // A parameter that the material does not set is zero, and a float takes the first
        // component. A texture that is not set becomes white in `Bind`.
        const Vec4 value = material.GetVector(name);
        if (type == GL_SAMPLER_2D) {
            Bind(material.GetTexture(name), ++unit);
            glUniform1i(location, unit);
        } else if (type == GL_FLOAT) {
            glUniform1f(location, value.x);
        } else {
            glUniform4f(location, value.x, value.y, value.z, value.w);
        }
    }
}

} // namespace Engine
