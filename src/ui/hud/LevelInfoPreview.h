#pragma once

#include "engine/motion/Tween.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

struct LevelDataConfig;

// Names the level that is being loaded, in front of the loading cover.
class LevelInfoPreview : public Component {
public:
    Handle<Engine::Label> Label;
    FIELDS(Label)

    void ShowLevelInfo(const LevelDataConfig& level);
    void Hide();

private:
    Tween m_FadeIn;
};

} // namespace Gloamrun
