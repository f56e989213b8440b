#pragma once

// What several screens of the base share.

#include "config/GoalReward.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// The script of an object somewhere below a screen's part; the object must be there.
template <class T>
T& Child(SceneObject& parent, std::string_view path)
{
    return parent.FindDescendant(path)->Require<T>();
}

// What the player holds, a slash and the cost: "1.20K/300".
std::string GetDemandText(const CurrencyReward& cost);

// Scales a panel as dialogs grow and shrink.
Tween ScalePanel(Handle<SceneObject> panel, float to, float seconds);

inline constexpr size_t SlotsPerRow = 4;

// Cuts a list into the rows of a shelf or a grid of cards; the last holds the remainder.
template <class T>
std::vector<std::vector<T>> CutIntoRows(const std::vector<T>& items)
{
    std::vector<std::vector<T>> rows;
    for (const T& item : items) {
        if (rows.empty() || rows.back().size() == SlotsPerRow)
            rows.emplace_back();
        rows.back().push_back(item);
    }
    return rows;
}

// Has `fill` put each item of a row into a slot, and hides the slots that are left over.
template <class Slot, class T, class Fill>
void FillSlots(const std::vector<Handle<Slot>>& slots, const std::vector<T>& row, Fill fill)
{
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index]->Object().SetActive(index < row.size());
        if (index < row.size())
            fill(*slots[index], row[index]);
    }
}

// Poses a row of cards by its place in the scroll view.
void PoseCell(Animator& animator, float position);

// A full-screen window of the meta-game slides the HUD's team button out of its way while it is open.
Tween SlideTeamButton(bool isAside);

} // namespace Gloamrun
