#pragma once

#include <cstdint>

namespace Engine {

class DrawList;
class QuadBatch;

// Is asked for its picture whenever a frame is drawn, for as long as it lives. A run without a display draws only the
// frames that it wants pictures of, so nothing but the picture may depend on `Draw` being called.
class DrawSource {
public:
    DrawSource();
    DrawSource(const DrawSource&) : DrawSource() {}
    DrawSource& operator=(const DrawSource&) { return *this; }
    virtual ~DrawSource();

    virtual bool IsShown() const { return true; }
    virtual void Draw(DrawList& list) = 0;

private:
    uint64_t m_Serial;
};

// Turns all draw sources into the picture that the main camera sees.
class Renderer {
public:
    // Gathers, sorts and batches a frame for the host to draw; `Calls().size()` is its number of draw calls.
    static const QuadBatch& Compose();
};

} // namespace Engine
