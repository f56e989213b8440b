/*
 * Shows a user's avatar by looking up the background and the face by id in two separate config
 * lists. Without a value both images get a null sprite.
 */
#include "ui/items/Avatar.h"

#include "config/ConfigComponent.h"
#include "config/phone/UserDatabase.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(Avatar);

namespace {

Asset<Sprite> SpriteOf(const std::vector<AvatarConfig>& configs, int id)
{
    const auto found = std::ranges::find(configs, id, &AvatarConfig::Id);
    // An id that is not in the list gives null too, so it looks the same as no avatar.
    return found == configs.end() ? nullptr : found->Value;
}

} // namespace

void Avatar::Refresh()
{
    const UserDatabase& users = *Game::Config->Get<UserDatabase>();
    BackgroundImg->SetSprite(Value ? SpriteOf(users.AvatarBackgroundConfigs, Value->AvatarBackgroundId) : nullptr);
    AvatarImg->SetSprite(Value ? SpriteOf(users.AvatarConfigs, Value->AvatarId) : nullptr);
}

} // namespace Gloamrun
