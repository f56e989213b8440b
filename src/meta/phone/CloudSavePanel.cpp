/*
 * Shows what a cloud save holds. Opening the page asks the cloud-save service with the local
 * player's id and gives it two callbacks: Refresh for the record, and OnNetworkError for a dialog
 * that offers another try. Refresh draws from the record it is handed and not from the running
 * game's data.
 */
#include "meta/phone/CloudSavePanel.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "game/CenterControlComponent.h"
#include "online/QuorvexCloudSave.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {

REGISTER_TYPES(CloudSavePanel);

namespace {

constexpr const char* SaveTimePattern = "yyyy/MM/dd H:mm";

// The path has to lead to a child with a Label. Level 12 is written as "Lv.12".
void ShowLevel(SceneObject& group, const char* path, int level)
{
    group.At(path).Require<Label>().SetText(Format("Lv.{0}", level));
}

} // namespace

void CloudSavePanel::Show()
{
    ApplicationPanel::Show();
    CheckCloudSaveData();
}

void CloudSavePanel::CheckCloudSaveData()
{
    Game::CenterControl->QuorvexCloudSave->CheckCloudSaveData(
        UserData::Instance().PlayerId, {this, &CloudSavePanel::Refresh}, {this, &CloudSavePanel::OnNetworkError});
}

void CloudSavePanel::OnNetworkError()
{
    // Trying again repeats the whole check, so another failure leads back to this dialog. The
    // second button has no action of its own.
    const BtnItem again{Localize("[CenterControlComponent.132c5cdcceb0f1f17c8c088a42959aa4]"),
                        {this, &CloudSavePanel::CheckCloudSaveData}};
    const BtnItem close{Localize("[CenterControlComponent.c3992269b4bced00356095dc9c5be6d2]")};
    TipDialog::Show(TipType::Warning, Localize("[CloudSave.NetworkErrorContent]"), {again, close});
}

void CloudSavePanel::Refresh(const std::shared_ptr<UserData>& userData)
{
    // Cleared before the branch, which is why the loop for the empty page leaves Content out.
    Content->SetText({});
    // The stamp is optional: a page without this child is drawn all the same.
    if (SceneObject* stamp = Object().FindDescendant("Card/Stamp"))
        stamp->SetActive(userData != nullptr);
    if (!userData) {
        // An earlier record may have filled these, so each is emptied and the levels are hidden.
        for (const Handle<Label>& label : {Account, SaveDateTime, LevelProgress, HasRemoveAds})
            label->SetText({});
        UpgradeInfo->SetActive(false);
        return;
    }
    const UserData& record = *userData;

    // The name and the title come from servers and players: they are shown as they are, never as markup.
    Account->SetRichText(false);
    // A record without a name gives an empty line and not a title standing alone.
    Account->SetText(record.PlayerName.empty() ? std::string()
                                               : Format("{0} {1}", record.UserTitle.GetValue(), record.PlayerName));
    SaveDateTime->SetText(Localize("[CloudSavePanel.SaveTime]", record.CloudSaveTimes.ToString(SaveTimePattern)));

    const auto& chapters = Game::Config->Get<ChapterDatabase>()->ChapterConfigs;
    const int chapter = record.CurrentChapterIndex;
    // The index comes from the record and may lie outside the chapters of this configuration. With
    // 10 chapters, 0 to 9 are shown, while -1 and 10 give an empty line. The number in the text is
    // the index itself, counted from 0.
    LevelProgress->SetText(chapter >= 0 && chapter < static_cast<int>(chapters.size())
                               ? Localize("[CloudSavePanel.LevelProgress]", chapter, Localize(chapters[chapter].Name))
                               : std::string());

    // The lines tell how many entries the record holds in each collection, not which ones.
    std::string content;
    content += Localize("[CloudSavePanel.UnlockZombie]", record.ZombieDetailDic.size()) + "\n";
    content += Localize("[CloudSavePanel.UnlockSkill]", record.CharacterSkills.size()) + "\n";
    content +=
        Localize("[CloudSavePanel.UnlockMotherBaseFreePerson]", record.MotherBaseFreePersonChatDic.size()) + "\n";
    Content->SetText(content);

    // Switched on again, since an empty page may have hidden it before.
    UpgradeInfo->SetActive(true);
    ShowLevel(*UpgradeInfo, "Ability/SkillLevel", record.UpgradeTypeTotalLevel.GetOr(UpgradeType::Ability));
    ShowLevel(*UpgradeInfo, "Body/SkillLevel", record.UpgradeTypeTotalLevel.GetOr(UpgradeType::Physique));
    ShowLevel(*UpgradeInfo, "Building/SkillLevel", record.UpgradeTypeTotalLevel.GetOr(UpgradeType::Building));
    HasRemoveAds->SetText(Localize(record.Rds ? "[CloudSavePanel.RemoveAds]" : "[CloudSavePanel.NotRemoveAds]"));
}

} // namespace Gloamrun
