#include "meta/store/AttendanceDayDialog.h"

#include "config/store/AttendanceRewardConfig.h"
#include "meta/store/WalletPanel.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(AttendanceDayDialog);

void AttendanceDayDialog::Init(const Data& data)
{
    BindClose(Object().Require<Button>(), AudioEnum::None);
    if (!data.AttendanceRewardConfig)
        return;
    // The big view only shows the day: without the cell's claim, a tap on the cell closes the dialog too.
    AttendanceDayItem->UpdateData(data.AttendanceRewardConfig, data.Day);
    AttendanceDayItem->ClaimButton->OnClick.Clear();
    SetShown(AttendanceDayItem->ClaimButton, false);
    AttendanceDayItem->Desc->Object().SetActive(false);
    TipInfo->SetText(Localize("[AttendanceDayDialog.d08542d5aebbccb409e2b367ca40ddd2]", data.Day));
    Desc->SetText(Localize(data.AttendanceRewardConfig->Desc));
}

void AttendanceDayDialog::OnDispose()
{
    PlayUISound(AudioEnum::UISound_UpgradeBtn);
    Dialog::OnDispose();
}

} // namespace Gloamrun
