/*
 * Fills a dialog from the configuration of one item and offers the use button only for a building
 * upgrade item.
 */
#include "meta/base/warehouse/ItemDetailDialog.h"

#include "config/ConfigComponent.h"
#include "config/EnumLabel.h"
#include "config/store/ItemDatabase.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(ItemDetailDialog);

void ItemDetailDialog::Init(int itemId)
{
    BindClose(Back);
    const ItemConfig* item = Game::Config->Get<ItemDatabase>()->FindItemConfig(itemId);
    // An unknown id leaves the widgets as they were, but the back button is already bound, so the
    // dialog can still be closed.
    if (!item)
        return;
    Icon->SetSprite(item->Icon);
    Name->SetText(Localize(item->Name));
    Type->SetText(EnumLabel::GetItemTypeLabel(item->Type));
    Source->SetText(Localize("[ItemDetailDialog.136bf96e6a71f340e075ea5d1d806f6d]", Localize(item->Source)));
    Desc->SetText(Localize(item->Desc));
    SetShown(Use, dynamic_cast<const BuildingUpgradeItemConfig*>(item) != nullptr);
    // OnUse is read at the tap, so it may be assigned after Init.
    Use->OnClick.Set(this, [this, item] {
        item->OnUse(OnUse);
        Dispose();
    });
}

} // namespace Gloamrun
