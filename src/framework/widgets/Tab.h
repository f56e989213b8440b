#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Toggle.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// A tab bar with a page for each tab, both made from templates. `Navigation` carries a toggle group and a row.
class Tab : public Component {
public:
    // Gets the tab's page, and whether that was shown before.
    using ClickCallback = Callback<SceneObject&, bool>;

    // Its child "Label" shows the tab's name.
    Asset<Template> Toggle;
    Asset<Template> Page;
    Handle<SceneObject> Navigation;
    Handle<SceneObject> Content;

    FIELDS(Toggle, Page, Navigation, Content)

    std::vector<Handle<Engine::Toggle>> Toggles;
    std::vector<Handle<SceneObject>> Pages;
    Callback<Engine::Toggle&, bool> CustomSelectChanged;

    void AddTab(std::string label, ClickCallback clickCallback);
    // Makes the tabs and pages anew, and a frame later switches the first tab on.
    void Refresh();
    void Clear();

    // These two fill pages again, as if they had never been shown: those that are on, or all.
    void RefreshEnableTab();
    void RefreshAllTab();
    // Marks every page as not shown before.
    void ResetAllTab();

private:
    struct TabData {
        std::string Label;
        ClickCallback OnClick;
        bool HasShow = false;
        Handle<Engine::Toggle> Toggle;
        Handle<SceneObject> Page;
    };

    void DestroyTabs();
    void MakeTab(const std::shared_ptr<TabData>& tab);
    void OnToggled(TabData& tab, bool isOn) const;
    void SelectFirstTab();

    // Shared, since a tab's callback may clear the list.
    std::vector<std::shared_ptr<TabData>> m_TabDataList;
    RoutineId m_FirstSelection;
};

} // namespace QuorvexFramework
