#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RecyclingList.h"
#include "ui/core/Windows.h"

#include <map>

namespace Gloamrun {

struct UnitDataConfig;
class UnitSlot;
class UnitProfileItem;

// One page of the roster.
struct UnitItem {
    std::vector<const UnitDataConfig*> UnitDataConfigList;
};

class UnitScrollView : public ListOf<UnitItem> {};

class UnitCell : public ListCellOf<UnitItem> {
public:
    std::vector<Handle<UnitProfileItem>> UnitProfileItems;
    FIELDS(UnitProfileItems)

    void Initialize() override;
    void UpdateContent(const UnitItem& page) override;
    void UpdatePosition(float position) override;

private:
    void OnEnabled() override;

    float m_CurrentPosition = 0.5f;
};

// What a roster entry hands to a slot when it is dragged there.
class UnitProfileDragItem : public Component, public DragTarget {
public:
    Vec2 OriginalAnchoredPosition{};
    // The kind is in the selected team, so it stays where it is.
    bool IsSelect = false;
    bool IsDrag = false;
    Handle<UnitProfileItem> Parent;
    const UnitDataConfig* UnitDataConfig = nullptr;

    void Init();
    void SetUnitDataConfig(const Gloamrun::UnitDataConfig* record) { UnitDataConfig = record; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void MoveTo(Vec2 screenPoint);
};

// A kind of the roster: tapping it opens its profile, dragging it puts it into the team.
class UnitProfileItem : public Component {
public:
    Handle<SceneObject> Mask;
    Handle<SceneObject> New;
    Handle<SceneObject> RedPoint;
    Handle<UnitProfileDragItem> UnitProfileDragItem;
    Handle<Engine::Button> Button;
    FIELDS(Mask, New, RedPoint, UnitProfileDragItem, Button)

    const UnitDataConfig* UnitDataConfig = nullptr;

    void Init();
    void UpdateData(const Gloamrun::UnitDataConfig* record);
    void RefreshNew();
    void RefreshRedPoint();
    void OnSelect();
    void OnUnSelect();

private:
    void OpenProfile();
    void Tint(Color factor);

    std::map<Engine::Graphic*, Color> m_GraphicColor;
};

// Where the player picks the kinds of the three teams.
class EditTeamWindow : public Windows {
public:
    Handle<UnitScrollView> UnitScrollView;
    Handle<Button> ExitButton;
    std::vector<Handle<Toggle>> TeamToggles;
    std::vector<Handle<UnitSlot>> UnitSlots;
    Handle<SceneObject> Pages;
    Asset<Template> PagePrefab;
    FIELDS_AFTER(Windows, UnitScrollView, ExitButton, TeamToggles, UnitSlots, Pages, PagePrefab)

    // Every entry on a page that is filled now, by the kind that it shows.
    static std::map<int, Handle<UnitProfileItem>> UnitProfileItemsDictionary;
    // The editor has been built once; until then nothing can be dropped on a slot.
    static bool IsEdit;

    static void RefreshProfileItem();
    // Of the registered entry that shows the kind, if there is one.
    static UnitProfileItem* FindProfileItem(int unitId);

    void RefreshTeam();
    void SaveTeamConfig();

protected:
    void OnInit() override;
    void OnShow(const std::any& userData) override;
    void OnHide(const std::any& userData) override;

private:
    void OnUpdate() override;
    void Build();
    void OnTeamToggle(int index, bool isOn);
    void OnSlotToggle(int index, bool isOn);
    void TakeSlots();
    void CreatePage(int index);
    void SetCurrentPage(int page);

    bool m_CanSave = false;
    bool m_IsFirstSelection = true;
    int m_BeforePage = -1;
};

} // namespace Gloamrun
