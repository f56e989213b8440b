/*
 * Declares a panel that asks a web service for games when it starts and adds an entry for each to
 * its scroll view.
 */
#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct GameInfo {
    std::string Game;
    std::string DownloadURL;
    // The address of a picture, fetched after the entry exists. A picture with a side over 1024
    // pixels is not shown.
    std::string GameIcon;
    FIELDS(Game, DownloadURL, GameIcon)
};

// A panel that lists the maker's other games.
class RecommendComponent : public QuorvexFrameworkComponent {
public:
    AssetRef<Template> RecommendItemTemplate;
    Handle<ScrollView> GameScrollRect;
    Handle<Button> Close;
    FIELDS(RecommendItemTemplate, GameScrollRect, Close)

protected:
    void OnStarted() override;

private:
    Routine QueryRecommendQuorvexGames();
    void AddEntry(const GameInfo& game);
};

} // namespace Gloamrun
