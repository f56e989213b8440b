#pragma once

#include "player/Profile.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

// A user's face on its background. The template "Item/Avatar" is one to include.
class Avatar : public UIObject<std::optional<AvatarData>> {
public:
    Handle<Image> BackgroundImg;
    Handle<Image> AvatarImg;
    FIELDS(BackgroundImg, AvatarImg)

    void Refresh() override;
};

} // namespace Gloamrun
