#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"

#include <functional>
#include <string>
#include <vector>

namespace Playtest {

// What a picture of the screen must not show: text in the wrong language, a key in place of its text, text that
// something drawn after it hides, and text that its mask or its parent cuts. docs/playtests.md tells what counts as
// hidden and as cut.

struct ScreenFault {
    const Engine::SceneObject* Label;
    std::string Text;
    const Engine::SceneObject* Cover = nullptr; // What hides or cuts the text.
    std::string Reason;
};

// What the game means to show: the layers that lie over the rest of the screen as a whole, and the texts that may
// speak any language.
struct ScreenRules {
    bool IsEnglish = true;
    // Whether a part of the screen is a layer that lies over the text on purpose.
    std::function<bool(const Engine::SceneObject& part, const Engine::SceneObject& text)> IsLayerOver;
    std::function<bool(const Engine::Label&, const std::string& text)> MaySpeakAnyLanguage;
    // Whether a mask cuts what it holds at its edges across an axis, 0 for x and 1 for y, on purpose.
    std::function<bool(const Engine::SceneObject& mask, int axis)> MayCut;
};

// Walks the screen as it is drawn now, in the order of drawing.
std::vector<ScreenFault> FindScreenFaults(const ScreenRules& rules);

// What the HUD shows out of place: the battle's skill buttons at the base or on the map, but on the store's skill page,
// and the goal panel without a row. One line for each.
std::vector<std::string> FindHudFaults();

// Fails on the faults of the screen that a script has just photographed.
void CheckScreenshot(const std::string& script, const std::string& shot);

} // namespace Playtest
