/*
 * Fills in the avatar of an app page and, on closing, runs the page's own OnDispose before
 * Release, while what it holds is still there.
 */
#include "ui/core/ApplicationPanel.h"

#include "engine/scene/SceneObject.h"
#include "player/UserData.h"
#include "ui/items/Avatar.h"

namespace Gloamrun {

void ApplicationBasePanel::Init()
{
    if (const SceneObject* avatar = Object().FindDescendant("TopNavigationBar/ApplicationAvatar"))
        avatar->Require<Avatar>().Init(UserData::Instance().AvatarData);
}

void ApplicationBasePanel::Dispose()
{
    OnDispose();
    Release();
}

} // namespace Gloamrun
