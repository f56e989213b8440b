#pragma once

#include "config/ConfigRecord.h"
#include "ui/core/Dialog.h"

namespace Gloamrun {

struct MotherBaseBuildingConfig;
struct UpgradeEffectConfig;

// A stamped note that tells the player of something gained. Its opener may listen to `Continue`.
class AnnouncementDialog : public Dialog {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Desc;
    Handle<Button> Continue;
    Handle<SceneObject> Stamp;
    FIELDS(Icon, Name, Desc, Continue, Stamp)

protected:
    // The texts are in the player's language.
    void Announce(const Asset<Sprite>& icon, const std::string& name, const std::string& desc);
    void ReportUnlock(const char* unlockType, std::optional<int> id) const;

private:
    void OnOpen() override { FadeIn(); }
};

class NewRewardDialog : public AnnouncementDialog {
public:
    // The texts are in the player's language.
    struct Data {
        Asset<Sprite> Icon;
        float IconScale = 1;
        std::string Name;
        std::string Desc;
    };

    void Init(const Data& reward);
};

class NewItemDialog : public AnnouncementDialog {
public:
    void Init(int itemId);
};

class NewSkillDialog : public AnnouncementDialog {
public:
    void Init(int skillId);
};

class NewZombieDialog : public AnnouncementDialog {
public:
    void Init(int unitId);
};

// Closing it runs the building's story events, and then saves.
class NewBuildingDialog : public AnnouncementDialog {
public:
    void Init(const MotherBaseBuildingConfig* building);
};

class NewUpgradeEffectDialog : public AnnouncementDialog {
public:
    void Init(const UpgradeEffectConfig* line);
};

// Has the announcements that the player's rules ask for shown, for as long as the owner lives.
void ShowPlayerAnnouncements(Owner owner);

// Whether an item that the player has gained is still to be announced, or its announcement is still open.
bool IsAnnouncingItems();

} // namespace Gloamrun
