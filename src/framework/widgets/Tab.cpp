/*
 * Keeps a list of tab data and builds a toggle and a page from it for each tab. `AddTab` only
 * records a tab; `Refresh` makes the objects and schedules the first selection. From then on a
 * toggle's change reaches `OnToggled`, which lets the tab's callback fill the page and then shows
 * or hides it.
 */
#include "framework/widgets/Tab.h"

#include "engine/scene/Binding.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layouts.h"
#include "framework/core/Log.h"
#include "framework/utility/Coroutine.h"

namespace QuorvexFramework {

REGISTER_TYPES(Tab);

void Tab::AddTab(std::string label, ClickCallback clickCallback)
{
    m_TabDataList.push_back(std::make_shared<TabData>(TabData{std::move(label), std::move(clickCallback)}));
}

void Tab::Refresh()
{
    DestroyTabs();
    // The group stays off until `SelectFirstTab` has switched the first tab on.
    Navigation->Require<ToggleGroup>().SetEnabled(false);
    for (const std::shared_ptr<TabData>& tab : m_TabDataList)
        MakeTab(tab);

    if (Row* row = Navigation->Get<Row>()) {
        row->SetEnabled(true);
        m_FirstSelection = Utility::Coroutine::Run(Delays::DelayFrameMethod(1, {this, &Tab::SelectFirstTab}));
    }
}

void Tab::Clear()
{
    DestroyTabs();
    m_TabDataList.clear();
}

void Tab::DestroyTabs()
{
    // A selection still waiting from an earlier `Refresh` must not run on tabs that are being
    // destroyed.
    m_FirstSelection.Stop();
    Toggles.clear();
    Pages.clear();
    Navigation->DestroyChildren();
    Content->DestroyChildren();
}

void Tab::MakeTab(const std::shared_ptr<TabData>& tab)
{
    // Made inactive, so that the name and label are in place before the toggle becomes active. The
    // names count up from "0".
    SceneObject& toggle = Toggle->InstantiateInactive(Navigation.Get());
    toggle.Name = std::to_string(Toggles.size());
    toggle.At("Label").Require<Label>().SetText(tab->Label);
    toggle.SetActive(true);
    Log::Debug(tab->Label);

    tab->Toggle = Toggles.emplace_back(toggle.Require<Engine::Toggle>());
    tab->Page = Pages.emplace_back(Page->InstantiateInactive(Content.Get()));
    // The handler shares ownership of the tab's data, which thus outlives a callback that clears
    // the list.
    tab->Toggle->OnChanged.Add(this, [this, tab](bool isOn) { OnToggled(*tab, isOn); });
}

void Tab::OnToggled(TabData& tab, bool isOn) const
{
    if (isOn) {
        // The callback runs before the page is shown and before the mark is set, so it gets false
        // the first time and true afterwards, until `ResetAllTab`.
        tab.OnClick(*tab.Page, tab.HasShow);
        tab.HasShow = true;
    }
    tab.Page->SetActive(isOn);
    CustomSelectChanged(*tab.Toggle, isOn);
}

void Tab::SelectFirstTab()
{
    // The row has placed the tabs; from here on the screen may move them.
    Rect::Of(*Navigation).RebuildLayout();
    Navigation->Require<Row>().SetEnabled(false);
    if (!Toggles.empty()) {
        Engine::Toggle& first = *Toggles.front();
        first.SetOn(true);
        CustomSelectChanged(first, true);
    }
    Navigation->Require<ToggleGroup>().SetEnabled(true);
}

void Tab::RefreshEnableTab()
{
    // Loops over a copy, since a callback may add tabs or clear the list. A tab added after the
    // last `Refresh` has no toggle or page yet and is passed over.
    for (const std::shared_ptr<TabData>& tab : std::vector(m_TabDataList)) {
        if (tab->Toggle && tab->Toggle->IsOn())
            tab->OnClick(*tab->Page, false);
    }
}

void Tab::RefreshAllTab()
{
    for (const std::shared_ptr<TabData>& tab : std::vector(m_TabDataList)) {
        if (tab->Page)
            tab->OnClick(*tab->Page, false);
    }
}

void Tab::ResetAllTab()
{
    for (const std::shared_ptr<TabData>& tab : m_TabDataList)
        tab->HasShow = false;
}

} // namespace QuorvexFramework
