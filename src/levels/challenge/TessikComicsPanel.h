#pragma once

#include "engine/core/Routine.h"
#include "player/phone/TessikComics.h"
#include "ui/core/ApplicationPanel.h"

namespace Gloamrun {

class ChallengeLevelPanel;

// A boss of the campaign in the comics app: a silhouette until met, greyed once beaten.
class HeroStateItem : public Component {
public:
    int BossId = 0;
    Handle<Image> HeroBg;
    Handle<Image> HeroIcon;
    Handle<Image> HeroUnKnowIcon;
    FIELDS(BossId, HeroBg, HeroIcon, HeroUnKnowIcon)

    // Leaves the item as it is when the boss has no state yet.
    void UpdateHeroState(const OrderedMap<int, HeroStateData>& heroStates);
};

// Every boss of the campaign at once.
class HeroDataPanel : public Component {
public:
    Handle<Button> ReturnBtn;
    std::vector<Handle<HeroStateItem>> HeroStates;
    FIELDS(ReturnBtn, HeroStates)

    void RefreshUI(const OrderedMap<int, HeroStateData>& heroStates);
    void UpdateHeroState(const OrderedMap<int, HeroStateData>& heroStates);
};

// The comics app: the challenges that the server schedules, and the bosses that the player has met.
class TessikComicsPanel : public ApplicationPanel<TessikComics> {
public:
    Asset<Template> LevelItem;
    Handle<ScrollView> ScrollRect;
    std::vector<Handle<HeroStateItem>> HeroStates;
    Handle<Button> OpenHeroDataPanelBtn;
    Handle<Gloamrun::HeroDataPanel> HeroDataPanel;
    Handle<Gloamrun::ChallengeLevelPanel> ChallengeLevelPanel;
    FIELDS(LevelItem, ScrollRect, HeroStates, OpenHeroDataPanelBtn, HeroDataPanel, ChallengeLevelPanel)

    void Show() override;
    TessikComics* Data() const override;

    void UpdateHeroState();
    void GetSeverData();

private:
    // A schedule is applied only once the network's time is known, as its days depend on it.
    Routine ApplySchedule(std::string answer);
    void BuildRows();
};

} // namespace Gloamrun
