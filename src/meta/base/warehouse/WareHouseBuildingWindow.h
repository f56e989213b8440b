#pragma once

#include "meta/base/BuildingWindow.h"

namespace Gloamrun {

class MatItem;
class WarehouseScrollView;

// Also shows the player's materials and, on a second panel, the items on their shelves.
class WareHouseBuildingWindow : public BuildingWindow {
public:
    Handle<Button> WarehouseBtn;
    Handle<Button> BackBtn;
    Handle<SceneObject> ShelfPanel;
    Handle<Gloamrun::WarehouseScrollView> WarehouseScrollView;
    Handle<Label> Count;
    std::vector<Handle<MatItem>> MatItems;
    FIELDS_AFTER(BuildingWindow, WarehouseBtn, BackBtn, ShelfPanel, WarehouseScrollView, Count, MatItems)

private:
    void OnShow(const std::any& userData) override;
    void OnHide(const std::any& userData) override;
    void RewriteTexts() override;
    void ShowCount();
    void RefreshWarehouseScrollView();
    void OnItemUsed();
};

} // namespace Gloamrun
