/*
 * Fills the comic page for one challenge, starts its level and claims the day's reward. RefreshUI
 * is the entry: it stores the challenge in ChallengeRun's shared focus, and the drawing, starting
 * and claiming code then reads it from there. The result comes from the saved state, the texts
 * from the level database. A claim updates both this page and the list row that opened it.
 */
#include "levels/challenge/ChallengeLevelPanel.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChallengeLevelDatabase.h"
#include "engine/gfx/Atlas.h"
#include "game/ResourceComponent.h"
#include "levels/challenge/ChallengeRun.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/AnnouncementDialogs.h"

namespace Gloamrun {

REGISTER_TYPES(ChallengeLevelPanel);

namespace {

// Looks 1 and 2 are the list row's icon before and after the claim. Looks 3 to 5 are this page's
// button: no daily entry, unclaimed, claimed.
Asset<Sprite> DailyRewardSprite(int look)
{
    return Game::Resource->SmartPhoneSpriteAtlas->Find("icon_comic_dailyReward" + std::to_string(look));
}

OrderedMap<ChallengeLevelStyle, TessikComicDaily>& Dailies()
{
    return UserData::Instance().UserWorld.DailyReset.TessikComicDailies;
}

} // namespace

void ChallengeLevelPanel::RefreshUI(int levelId, int continueDay, ChallengeLevelStyle style, Handle<Image> itemImage)
{
    m_ContinueDays = continueDay;
    m_ItemIcon = itemImage;
    // The focus must be set before UpdateAllUi and DrawRewardButton, which take the level and the
    // style from it and not from parameters.
    ChallengeRun::s_NowFocusLevelId = levelId;
    ChallengeRun::s_Style = style;
    UpdateAllUi();

    BindButton(ReturnBtn, AudioEnum::UISound_OpenTrend, {this, [this] { Object().SetActive(false); }});
    // The configuration is read at the tap, so the button starts whichever level the page showed
    // last.
    StartLevelBtn->OnClick.Set(this, [this] {
        if (m_LevelDataConfig)
            ChallengeRun::Start(*m_LevelDataConfig);
    });
    RewardBtn->OnClick.Set(this, &ChallengeLevelPanel::ClaimDailyReward);
    DrawRewardButton();
}

void ChallengeLevelPanel::DrawRewardButton()
{
    const TessikComicDaily* daily = Dailies().Find(ChallengeRun::s_Style);
    // No entry for the style gives look 3, an entry gives 4, and a claimed one gives 5.
    RewardBtn->Object().Require<Image>().SetSprite(DailyRewardSprite(!daily ? 3 : daily->HasGetReward ? 5 : 4));
}

void ChallengeLevelPanel::UpdateAllUi()
{
    const ChallengeLevelData* challenge =
        Game::Config->Get<ChallengeLevelDatabase>()->FindLevelDataConfig(ChallengeRun::s_NowFocusLevelId);
    // Points into the database's entry and is not owned here. Null marks a level without
    // configuration, which turns the start button off.
    m_LevelDataConfig = challenge ? &challenge->LevelConfig : nullptr;
    StartLevelBtn->SetInteractable(m_LevelDataConfig != nullptr);
    LavelDays1->SetText(std::to_string(m_ContinueDays));
    LavelDays2->SetText(std::to_string(m_ContinueDays));
    RewardName->SetText(Localize(Game::Config->Get<ChallengeLevelDatabase>()->TessikComicDailyReward.Name));
    if (!challenge)
        return;

    const LevelDataConfig& level = challenge->LevelConfig;
    LevelName->SetText(Localize(level.Name));
    if (level.Thumbnail)
        LevelImage->SetSprite(level.Thumbnail);
    Author->SetText(Localize(challenge->Author));
    LevelStyleDesc->SetText(Localize(challenge->StyleDesc));
    Title->SetText(Localize(challenge->Title));
    ComicDesc->SetText(Localize(challenge->Desc));
    ProgressDesc->SetText(Localize(challenge->ProgressDesc));
    LevelDesc->SetText(Localize(level.Desc));
    const auto& states = UserData::Instance().UserWorld.TessikComics.ChallengeLevelDic;
    // A timed level without a finish yet keeps the page's own words rather than showing 999999.999s.
    const ChallengeLevelState* state = states.Find(ChallengeRun::s_NowFocusLevelId);
    // A level with no saved state at all also falls to the no-result text.
    if (state && state->ChallengeProgress.Progress != TessikComics::UnbeatenTime)
        LevelProgress->SetText(GetStyleUnit(state->ChallengeProgress.Progress, ChallengeRun::s_Style));
    else
        LevelProgress->SetKey("[ChallengeLevelPanel.NoResult]");
}

// The saved result is a string holding a whole number. For a timed level it is in milliseconds, so
// "83456" reads as 83.456s; for an endless one the number goes into a localized text.
std::string ChallengeLevelPanel::GetStyleUnit(const std::string& content, ChallengeLevelStyle style)
{
    const int value = ChallengeProgress{content}.GetChallengeProgress();
    switch (style) {
    case ChallengeLevelStyle::EndLess:
        return Localize("[ChallengeLevelPanel.ecc32a68aa07fd1825ad772dccfd1b7e]", value);
    case ChallengeLevelStyle::Normal:
        return Format("{0}s", static_cast<double>(value) / 1000);
    }
    // Reached only by a style that has no case above; the raw string is shown.
    return content;
}

void ChallengeLevelPanel::ClaimDailyReward()
{
    // When the claim is turned down, the icons stay as they are and no dialog opens.
    if (!TessikComics::ClaimDailyReward(ChallengeRun::s_Style))
        return;
    RewardBtn->Object().Require<Image>().SetSprite(DailyRewardSprite(5));
    // The row may have been destroyed since the page opened, as the list rebuilds its rows, so the
    // handle is tested first.
    if (m_ItemIcon)
        m_ItemIcon->SetSprite(DailyRewardSprite(2));

    const AttendanceRewardConfig& reward = Game::Config->Get<ChallengeLevelDatabase>()->TessikComicDailyReward;
    Dialog::OpenDialog<NewRewardDialog>(NewRewardDialog::Data{
        .Icon = reward.Icon, .IconScale = 1, .Name = Localize(reward.Name), .Desc = Localize(reward.Desc)});
}

} // namespace Gloamrun
