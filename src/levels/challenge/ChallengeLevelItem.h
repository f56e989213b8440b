#pragma once

#include "config/ChallengeLevelStyle.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

class ChallengeLevelPanel;

// One challenge in the comics app's list: its name, picture and days left. A row opens the comic page only while the
// level is open and configured.
class ChallengeLevelItem : public UIObjectBase {
public:
    Handle<Label> LevelName;
    Handle<Label> LevelDays;
    Handle<Button> OpenBtn;
    Handle<Image> LevelImage;
    Handle<Image> RewardIcon;
    FIELDS(LevelName, LevelDays, OpenBtn, LevelImage, RewardIcon)

    void Init(int id, int continueDay, Handle<ChallengeLevelPanel> challengeLevelPanel, ChallengeLevelStyle style);

private:
    int m_LevelId = 0;
    int m_ContinueDay = 0;
    ChallengeLevelStyle m_Style{};
};

} // namespace Gloamrun
