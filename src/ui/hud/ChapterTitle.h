#pragma once

#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

struct ChapterConfig;

// The banner of a new chapter. It types the chapter's number and name, fades and destroys itself.
class ChapterTitle : public Component {
public:
    Handle<WidgetGroup> CanvasGroup;
    Handle<Engine::Label> Label;
    Handle<Engine::Label> Name;
    FIELDS(CanvasGroup, Label, Name)

    // The index counts from 0.
    void Show(int index, const ChapterConfig& chapter, Callback<> onComplete = {});
};

} // namespace Gloamrun
