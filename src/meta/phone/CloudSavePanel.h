#pragma once

#include "player/world/UserWorld.h"
#include "ui/core/ApplicationPanel.h"

#include <memory>

namespace Gloamrun {

class UserData;

// The cloud-save app: what the copy in the cloud holds, read from the local copy of the last upload when there is one.
class CloudSavePanel : public ApplicationPanel<CloudSave> {
public:
    Handle<Label> Account;
    Handle<Label> LevelProgress;
    Handle<Label> SaveDateTime;
    Handle<Label> Content;
    Handle<Label> HasRemoveAds;
    // With the children "Ability/SkillLevel", "Body/SkillLevel" and "Building/SkillLevel".
    Handle<SceneObject> UpgradeInfo;
    FIELDS(Account, LevelProgress, SaveDateTime, Content, HasRemoveAds, UpgradeInfo)

    void Show() override;
    void CheckCloudSaveData();
    // Null shows an empty page.
    void Refresh(const std::shared_ptr<UserData>& userData);

private:
    void OnNetworkError();
};

} // namespace Gloamrun
