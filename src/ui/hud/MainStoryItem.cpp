/*
 * Fills one story line from the config entry that the detail's id points to, and marks it when it
 * is done. An id that the database does not know leaves the item untouched.
 */
#include "ui/hud/MainStoryItem.h"

#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun {

REGISTER_TYPES(MainStoryItem);

namespace {

constexpr float CompleteAlpha = 0.6f;
constexpr float PunchStrength = 0.1f;
constexpr float PunchSeconds = 0.4f;

} // namespace

void MainStoryItem::Refresh(const MainStoryDetail& detail)
{
    const MainStory* story = Game::Config->Get<ChapterDatabase>()->FindMainStory(detail.StoryId);
    if (!story)
        return;

    Content->SetKey(story->Content);
    IsMain = story->IsMainStory;
    // The colour has to be set before the completed branch, which takes the present colour and
    // changes only its alpha: a finished main story keeps its main colour at 0.6.
    if (IsMain)
        Content->SetColor(Constant::MainGoalColor);

    IsComplete = detail.IsComplete;
    if (IsComplete) {
        Content->SetColor(Content->GetColor().WithAlpha(CompleteAlpha));
        CompleteLine->Object().SetActive(true);
        Tweens::PunchScale(CompleteLine, PunchStrength, PunchSeconds);
    }
}

} // namespace Gloamrun
