#pragma once

#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Gloamrun {

struct MainStoryDetail;

// One line of the chapter panel, struck through when it is done.
class MainStoryItem : public Component {
public:
    Handle<Label> Content;
    Handle<Image> CompleteLine;
    FIELDS(Content, CompleteLine)

    bool IsMain = false;
    bool IsComplete = false;

    void Refresh(const MainStoryDetail& detail);
};

} // namespace Gloamrun
