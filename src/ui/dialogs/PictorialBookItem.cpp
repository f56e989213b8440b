/*
 * Draws one cell of a collection book and opens its detail. Refresh sets the icon for any entry,
 * then hides an unfound one by colour and name, and uses up the entry's new mark as it draws it. A
 * tap on a complete entry opens the detail dialog and then raises OnClick.
 */
#include "ui/dialogs/PictorialBookItem.h"

#include "game/CenterControlComponent.h"
#include "meta/phone/SmartPhoneWindow.h"
#include "player/progress/PictorialBook.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/AchievementDetailDialog.h"
#include "ui/dialogs/PictorialBookDetailDialog.h"

namespace Gloamrun {

REGISTER_TYPES(PictorialBookItem);

namespace {

// Black at 153 of 255, which is 60 per cent opacity.
constexpr Color Unknown = Color::FromBytes(0, 0, 0, 153);

} // namespace

void PictorialBookItem::Refresh()
{
    if (!Value)
        return;
    PictorialBookBasicItem& entry = *Value;
    Icon->SetSprite(entry.GetIcon());
    Icon->Object().SetLocalRotation(entry.GetIconRotation());
    Icon->Object().SetLocalScale(entry.GetIconScale());

    const bool isFound = entry.Status != PictorialBookItemStatus::NotComplete;
    Icon->SetColor(isFound ? Color::FromBytes(255, 255, 255, 255) : Unknown);
    Name->SetText(isFound ? entry.GetName() : AchievementDetailDialog::Secret(entry.GetName()));

    IsNew->SetActive(entry.IsNew);
    // The flag lives in the shared entry, so the next Refresh of any cell showing it hides the
    // mark.
    entry.IsNew = false;

    if (entry.Status == PictorialBookItemStatus::Complete)
        Object().Require<Button>().OnClick.Set(this, &PictorialBookItem::OpenDetail);
}

void PictorialBookItem::OpenDetail()
{
    Value->IsNew = false;
    const PictorialBookDetailDialog::Subject subject = Value;
    if (const Handle<SmartPhoneWindow>& phone = Game::CenterControl->SmartPhoneWindow)
        Dialog::OpenDialogUnder<PictorialBookDetailDialog>(*phone->LauncherRoot, subject);
    else
        Dialog::OpenDialog<PictorialBookDetailDialog>(subject);
    IsNew->SetActive(false);
    OnClick();
}

} // namespace Gloamrun
