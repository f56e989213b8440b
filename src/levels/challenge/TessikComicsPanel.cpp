/*
 * Shows the comics app: the heroes' states from the save at once, and the list of challenges after
 * the server has answered. Show starts the request, its callback starts a routine that waits for
 * network time, and the routine applies the schedule and rebuilds the rows. All rows share one
 * comic page. The hero page is filled anew each time it is opened.
 */
#include "levels/challenge/TessikComicsPanel.h"

#include "engine/widgets/ScrollView.h"
#include "framework/core/Log.h"
#include "levels/challenge/ChallengeLevelItem.h"
#include "levels/challenge/ChallengeLevelPanel.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(HeroStateItem, HeroDataPanel, TessikComicsPanel);

namespace {

constexpr Color BeatenGrey = Color::FromBytes(110, 110, 110, 255);

} // namespace

void HeroStateItem::UpdateHeroState(const OrderedMap<int, HeroStateData>& heroStates)
{
    // A boss without a saved state leaves the item looking as it was set up.
    const HeroStateData* state = heroStates.Find(BossId);
    if (!state)
        return;
    SetShown(HeroIcon, state->IsUnLock);
    SetShown(HeroUnKnowIcon, !state->IsUnLock);
    // Death is judged apart from unlocking: the icon is greyed even while it is hidden behind the
    // unknown one.
    if (state->IsDead) {
        HeroBg->SetColor(BeatenGrey);
        HeroIcon->SetColor(BeatenGrey);
    }
}

void HeroDataPanel::RefreshUI(const OrderedMap<int, HeroStateData>& heroStates)
{
    BindButton(ReturnBtn, AudioEnum::UISound_OpenTrend, {this, [this] { Object().SetActive(false); }});
    UpdateHeroState(heroStates);
}

void HeroDataPanel::UpdateHeroState(const OrderedMap<int, HeroStateData>& heroStates)
{
    for (const Handle<HeroStateItem>& hero : HeroStates)
        hero->UpdateHeroState(heroStates);
}

// Looked up at each call, so the handlers and the routine work on the current save and hold no
// pointer between frames.
TessikComics* TessikComicsPanel::Data() const
{
    return &UserData::Instance().UserWorld.TessikComics;
}

void TessikComicsPanel::Show()
{
    ApplicationPanel::Show();
    // Set and not Add, because Show can run each time the app opens and the button needs one
    // handler only.
    OpenHeroDataPanelBtn->OnClick.Set(this, [this] {
        HeroDataPanel->Object().SetActive(true);
        HeroDataPanel->RefreshUI(Data()->HeroStateDic);
    });
    // Needs only local data, so the heroes are up to date without waiting for the request below.
    UpdateHeroState();
    GetSeverData();
}

void TessikComicsPanel::UpdateHeroState()
{
    for (const Handle<HeroStateItem>& hero : HeroStates)
        hero->UpdateHeroState(Data()->HeroStateDic);
}

void TessikComicsPanel::GetSeverData()
{
    Game::Server->Get("getTessikComics").OnComplete({this, [this](const HttpResponse& response) {
                                                         // A failure is logged but does not end the handling:
                                                         // the body goes on to ApplySchedule, whose result
                                                         // decides whether the rows are rebuilt.
                                                         if (response.Failed())
                                                             Log::Warning("getTessikComics: {}", response.Error);
                                                         StartRoutine(this, ApplySchedule(response.Body));
                                                     }});
}

// Takes the answer by value, since the routine can wait across frames, long after the callback's
// response is gone.
Routine TessikComicsPanel::ApplySchedule(std::string answer)
{
    // Days left mean nothing before network time is known.
    co_await Until([] { return Game::Server->HasSynchronizeWebTime(); });
    // When the answer is not accepted, the rows already on screen stay.
    if (Data()->ApplySchedule(answer))
        BuildRows();
}

void TessikComicsPanel::BuildRows()
{
    SceneObject& rows = ScrollRect->Content->Object();
    // The old rows go first, or each new answer would add a second set below them.
    rows.DestroyChildren();
    for (const auto& [levelId, state] : Data()->ChallengeLevelDic) {
        // A saved level that the schedule does not name still gets a row; the days decide whether
        // it can be opened.
        const int days = Data()->GetContinueDayForLevelID(levelId);
        Make<ChallengeLevelItem>(LevelItem, rows).Init(levelId, days, ChallengeLevelPanel, state.LevelStyle);
    }
}

} // namespace Gloamrun
