#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Engine {
class Button;
class Label;
class Rect;
class Template;
} // namespace Engine

namespace Gloamrun {

class MainStoryItem;

// The HUD's to-do panel: the story lines of the current chapter that the player has unlocked.
class ChapterStoryUI : public Component {
public:
    Handle<Label> ChapterIndex;
    Handle<Label> ChapterName;
    Handle<Rect> ScrollViewLayoutElement;
    Handle<Rect> MainStoryRoot;
    Asset<Template> ItemTemplate;
    // Expands and collapses the panel; it has a child "Arrow".
    Handle<Button> More;
    bool IsStoryUIOpen = false;
    FIELDS(ChapterIndex, ChapterName, ScrollViewLayoutElement, MainStoryRoot, ItemTemplate, More, IsStoryUIOpen)

    void Refresh();
    void OnStoryUIOpenValueChanged();

protected:
    void OnCreated() override;

private:
    void SortItems();

    // By story id.
    OrderedMap<std::string, Handle<MainStoryItem>> m_MainStoryItems;
    int m_LastChapterIndex = 0;
};

} // namespace Gloamrun
