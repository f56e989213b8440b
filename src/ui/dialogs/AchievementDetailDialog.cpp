/*
 * Fills a dialog with one achievement. The trophy icon and the kind come from the achievement
 * itself, while the title and description come from the config that its Guid finds in the
 * collection or achievement database. Without an achievement nothing is filled, and without a
 * config only the icon and kind are.
 */
#include "ui/dialogs/AchievementDetailDialog.h"

#include "config/ConfigComponent.h"
#include "config/phone/AchievementDatabase.h"
#include "engine/core/Utf8.h"
#include "game/ResourceComponent.h"
#include "player/progress/AchievementBase.h"
#include "ui/core/Screens.h"

#include <stdexcept>

namespace Gloamrun {

REGISTER_TYPES(AchievementDetailDialog);

namespace {

// Silver and gold share a text; a trophy value outside the three throws.
const char* KindKey(AchievementType type, AchievementTrophyType trophy)
{
    const bool isCollection = type == AchievementType::Collection;
    switch (trophy) {
    case AchievementTrophyType::Bronze:
        return isCollection ? "[AchievementDetailDialog.78e7f625c0cd6a9cb5433fc17b532a61]"
                            : "[AchievementDetailDialog.b5db29b9c1ea3616bd505c817ebeee94]";
    case AchievementTrophyType::Silver:
    case AchievementTrophyType::Gold:
        return isCollection ? "[AchievementDetailDialog.5b3929aae5040b7bf3d3abb919e6e898]"
                            : "[AchievementDetailDialog.07044806ff781a76dcb2400f6cd8eab6]";
    }
    throw std::out_of_range("trophy type");
}

} // namespace

std::string AchievementDetailDialog::Secret(const std::string& text)
{
    return std::string(Utf8::Length(text), '?');
}

void AchievementDetailDialog::Init(const std::shared_ptr<AchievementBase>& achievement)
{
    // Bound before the null check, so that even an empty dialog can be closed. It passes no sound
    // because `OnDispose` plays one.
    BindClose(CloseBackground, AudioEnum::None);
    if (!achievement)
        return;
    Icon->SetSprite(Game::Resource->GetTrophySprite(achievement->TrophyType));
    const AchievementConfigBase* config =
        achievement->Type == AchievementType::Collection
            ? Game::Config->Get<CollectionDatabase>()->FindAchievementConfigBase(achievement->Guid)
            : Game::Config->Get<AchievementDatabase>()->FindAchievementConfigBase(achievement->Guid);
    Type->SetText(Localize(KindKey(achievement->Type, achievement->TrophyType)));
    if (!config)
        return;
    Name->SetText(Localize(config->Title));
    const std::string desc = Localize(config->Desc);
    Desc->SetText(achievement->Hide ? Secret(desc) : desc);
}

void AchievementDetailDialog::OnDispose()
{
    PlayUISound(AudioEnum::UISound_UpgradeBtn);
    Dialog::OnDispose();
}

} // namespace Gloamrun
