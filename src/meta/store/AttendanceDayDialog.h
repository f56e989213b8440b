#pragma once

#include "ui/core/Dialog.h"

namespace Gloamrun {

struct AttendanceRewardConfig;
class AttendanceDayItem;

// One day's attendance reward in large form, for a day that cannot be claimed now. A tap anywhere closes it.
class AttendanceDayDialog : public Dialog {
public:
    struct Data {
        const Gloamrun::AttendanceRewardConfig* AttendanceRewardConfig = nullptr;
        int Day = 0;
    };

    Handle<Gloamrun::AttendanceDayItem> AttendanceDayItem;
    Handle<Label> TipInfo;
    Handle<Label> Desc;
    FIELDS(AttendanceDayItem, TipInfo, Desc)

    void Init(const Data& data);

private:
    void OnOpen() override { FadeIn(AudioEnum::UISound_PaperBtn); }
    void OnDispose() override;
};

} // namespace Gloamrun
