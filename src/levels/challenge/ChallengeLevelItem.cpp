/*
 * Fills one row of the challenge list from the level's configuration, the days left and the
 * player's daily reward state. A tap on an open row activates the shared comic page and hands it
 * the row's values. The row's reward icon goes along, so that the page can change it once the
 * reward is claimed.
 */
#include "levels/challenge/ChallengeLevelItem.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChallengeLevelDatabase.h"
#include "engine/gfx/Atlas.h"
#include "game/ResourceComponent.h"
#include "levels/challenge/ChallengeLevelPanel.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(ChallengeLevelItem);

void ChallengeLevelItem::Init(int id, int continueDay, Handle<ChallengeLevelPanel> challengeLevelPanel,
                              ChallengeLevelStyle style)
{
    // Kept in members because the click handler reads them later, after Init has returned.
    m_LevelId = id;
    m_ContinueDay = continueDay;
    m_Style = style;
    LevelDays->SetText(std::to_string(continueDay));

    const ChallengeLevelData* challenge = Game::Config->Get<ChallengeLevelDatabase>()->FindLevelDataConfig(id);
    if (challenge) {
        LevelName->SetText(Localize(challenge->LevelConfig.Name));
        if (challenge->LevelConfig.Thumbnail)
            LevelImage->SetSprite(challenge->LevelConfig.Thumbnail);
    } else {
        LevelName->SetText(Localize("[ChallengeLevelItem.Unknown]"));
    }

    // A closed level, or one that this build does not have, is listed but cannot be opened.
    const bool canOpen = continueDay > 0 && challenge;
    // Add appends, so a second Init would otherwise leave the earlier handler in place as well.
    OpenBtn->OnClick.Clear();
    OpenBtn->SetInteractable(canOpen);
    if (canOpen) {
        OpenBtn->OnClick.Add(this, [this, challengeLevelPanel] {
            // The page is held by a handle and may be gone by the time of the tap.
            if (!challengeLevelPanel)
                return;
            challengeLevelPanel->Object().SetActive(true);
            challengeLevelPanel->RefreshUI(m_LevelId, m_ContinueDay, m_Style, RewardIcon);
            PlayUISound(AudioEnum::UISound_TapPhone);
        });
    }

    const auto& dailies = UserData::Instance().UserWorld.DailyReset.TessikComicDailies;
    // Looked up by style, not by level, so rows of the same style show the same reward state.
    const TessikComicDaily* daily = dailies.Find(style);
    SetShown(RewardIcon, daily != nullptr);
    if (daily)
        RewardIcon->SetSprite(Game::Resource->SmartPhoneSpriteAtlas->Find(
            daily->HasGetReward ? "icon_comic_dailyReward2" : "icon_comic_dailyReward1"));
}

} // namespace Gloamrun
