/*
 * Feeds a save record to the cloud save panel and reads back its labels. The same panel is
 * refreshed with a full record, one without a name and none at all, so each refresh also has to
 * clear what the last one wrote.
 */
#include "game/support/HudTest.h"
#include "meta/phone/CloudSavePanel.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

class CloudSavePage : public HudTest {
protected:
    // Made on first use and then kept, so that every refresh in a test reaches the same panel.
    CloudSavePanel& Page()
    {
        if (!m_Page)
            m_Page = Make<CloudSavePanel>(Assets::Require<Template>("Phone/CloudSavePanel"), Game::HUD->DialogRoot);
        return *m_Page;
    }

    std::string Text(const char* path) { return Page().Object().FindDescendant(path)->Require<Label>().Text(); }

private:
    Handle<CloudSavePanel> m_Page;
};

TEST_F(CloudSavePage, DescribesTheRecordAndNothingWithout)
{
    auto record = std::make_shared<UserData>();
    record->PlayerName = "<b>Mort</b>";
    // 425 minutes after midnight, shown as 7:05 with no leading zero on the hour.
    record->CloudSaveTimes = DateTime(2025, 6, 9) + TimeSpan::FromMinutes(7 * 60 + 5);
    record->Rds = true;
    record->UpgradeTypeTotalLevel[UpgradeType::Physique] = 4;
    Page().Refresh(record);

    // The name follows a title and a space, with its tags kept as plain characters.
    EXPECT_THAT(Text("Card/Column/Account"), testing::EndsWith(" <b>Mort</b>"));
    EXPECT_THAT(Text("Card/Column/SaveDateTime"), testing::HasSubstr("2025/06/09 7:05"));
    // A type without an entry in the record counts as level 0.
    EXPECT_EQ(Text("Card/Column/UpgradeInfo/Ability/SkillLevel"), "Lv.0");
    EXPECT_EQ(Text("Card/Column/UpgradeInfo/Body/SkillLevel"), "Lv.4");
    EXPECT_EQ(Text("Card/Column/HasRemoveAds"), Localize("[CloudSavePanel.RemoveAds]"));
    EXPECT_FALSE(Text("Card/Column/Content").empty());
    Photograph("CloudSave");

    // A record without a name leaves the account empty, title or not, and a chapter past the end says nothing.
    record->PlayerName.clear();
    record->CurrentChapterIndex = 99;
    Page().Refresh(record);
    EXPECT_EQ(Text("Card/Column/Account"), "");
    EXPECT_EQ(Text("Card/Column/LevelProgress"), "");

    Page().Refresh(nullptr);
    for (const char* path : {"Card/Column/Account", "Card/Column/SaveDateTime", "Card/Column/LevelProgress",
                             "Card/Column/HasRemoveAds", "Card/Column/Content"})
        EXPECT_EQ(Text(path), "") << path;
    EXPECT_FALSE(Page().UpgradeInfo->IsActiveSelf());
}

} // namespace
