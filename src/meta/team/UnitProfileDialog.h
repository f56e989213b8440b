#pragma once

#include "ui/core/Dialog.h"

namespace Gloamrun {

struct UnitDataConfig;
struct UnitSkinDataConfig;
class UnitProfileItem;

// One zombie kind of the player on three pages: what it is, raising its level, and its skins. Its data is the kind's
// `UnitDataConfig`.
class UnitProfileDialog : public Dialog {
public:
    Handle<Toggle> Info;
    Handle<Toggle> Upgrade;
    Handle<Toggle> Skin;
    Handle<SceneObject> InfoPanel;
    Handle<SceneObject> UpgradePanel;
    Handle<SceneObject> SkinPanel;
    Handle<Label> Inspiration;
    Handle<Button> CloseBackground;
    // Does what a tap beside the sheet does.
    Handle<Button> Close;
    Asset<Template> SlotPrefab;
    Asset<Template> PagePrefab;
    FIELDS(Info, Upgrade, Skin, InfoPanel, UpgradePanel, SkinPanel, Inspiration, CloseBackground, Close, SlotPrefab,
           PagePrefab)

    // The roster entry that opened it, if any.
    Handle<Gloamrun::UnitProfileItem> UnitProfileItem;

    void Init(const UnitDataConfig* unit);
    void UpdateInspiration();
    void UpdateInfoPanel();
    void UpdateUpgradePanel();
    void UpdateSkinPanel();

private:
    void OnOpen() override;
    void OnDispose() override;
    void OnTab(Toggle& tab, SceneObject& panel, bool isOn);
    void UseBottle();
    void LevelUp();

    const UnitDataConfig* m_UnitDataConfig = nullptr;
    const UnitSkinDataConfig* m_UnitSkinDataConfig = nullptr;
    int m_SelectSkinIndex = -1;
    int m_Bottles = 0;
};

} // namespace Gloamrun
