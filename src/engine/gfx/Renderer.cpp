/*
 * Keeps a registry of the living draw sources and composes them into a frame. Sources enter and
 * leave it in their constructor and destructor, and `Compose` has the shown ones fill a list that
 * is sorted into a batch. The batch is static, so the next call overwrites what the returned
 * reference shows.
 */
#include "engine/gfx/Renderer.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/host/Screen.h"

#include <map>

namespace Engine {

namespace {

uint64_t NextSerial = 0;

// In the order of their making. Never destroyed, since sources may live until the process ends.
std::map<uint64_t, DrawSource*>& Sources()
{
    static auto* sources = new std::map<uint64_t, DrawSource*>;
    return *sources;
}

} // namespace

DrawSource::DrawSource() : m_Serial(NextSerial++)
{
    Sources().emplace(m_Serial, this);
}

DrawSource::~DrawSource()
{
    Sources().erase(m_Serial);
}

const QuadBatch& Renderer::Compose()
{
    static DrawList list;
    static QuadBatch batch;

    GlyphAtlas::Shared().Trim();
    list.Begin(Camera::Main().View(), Screen::Size());
    for (const auto& [serial, source] : Sources()) {
        if (source->IsShown())
            source->Draw(list);
    }
    batch.Begin(Screen::Size());
    list.SortInto(batch);
    return batch;
}

} // namespace Engine
