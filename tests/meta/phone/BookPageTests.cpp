/*
 * Checks how the found entries of a book are divided between sets and singles. Find writes to the
 * player's achievements, OpenBooks presses the page's button to build the lists from them, and the
 * tests count the children made. A new find is therefore followed by another OpenBooks before
 * anything is counted.
 */
#include "engine/widgets/Toggle.h"
#include "game/support/HudTest.h"
#include "meta/progress/AchievementPanel.h"
#include "meta/progress/PictorialBookPanel.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/PictorialBookItem.h"
#include "ui/hud/HUDComponent.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

// The places' book, whose one set holds the first three levels.
class BookPage : public HudTest {
protected:
    // The tabs are set silently, so choosing the level tab runs no handler before a test opens the
    // books.
    BookPage()
    {
        m_Page = Make<AchievementPanel>(Assets::Require<Template>("Phone/AchievementPanel"), Game::HUD->DialogRoot);
        m_Page->Init();
        m_Page->Show();
        List("LevelTab").Require<Toggle>().SetOnSilently(true);
        List("WeaponTab").Require<Toggle>().SetOnSilently(false);
    }

    static void Find(int levelId, PictorialBookType book = PictorialBookType::Level)
    {
        Player().UserWorld.Achievement.CompletePictorialBook(book, levelId);
    }

    // May be called again to show later finds; the frame lets the lists settle before they are
    // counted.
    void OpenBooks()
    {
        m_Page->PictorialBookButton->Press();
        StepFrames(1);
    }

    SceneObject& List(const char* name) { return *m_Page->Object().FindDescendant(name); }
    // The blocks or cells made in a list, besides its title.
    int Made(const char* name) { return List(name).ChildCount() - 1; }
    bool ShowsTitles() { return List("LevelSets/Title").IsActiveSelf() && List("LevelParts/Title").IsActiveSelf(); }

private:
    Handle<AchievementPanel> m_Page;
};

TEST_F(BookPage, ASetIsListedFromHalfFoundAndTakesItsEntriesOutOfTheSingles)
{
    Find(3);
    Find(0);
    OpenBooks();
    // Levels 3 and 0 are found, only one of the set's three, so both stay singles.
    EXPECT_EQ(Made("LevelSets"), 0);
    EXPECT_EQ(Made("LevelParts"), 2);
    EXPECT_FALSE(ShowsTitles());

    Find(1);
    OpenBooks();
    ASSERT_EQ(Made("LevelSets"), 1);
    // With level 1 two of three are found. The block shows all three entries, the missing one
    // included, and level 3 remains the only single.
    EXPECT_EQ(List("LevelSets").Child(1).GetAllInChildren<PictorialBookItem>().size(), 3u);
    EXPECT_EQ(Made("LevelParts"), 1);
    EXPECT_TRUE(ShowsTitles());
    Photograph("BookPage");

    // Another tab takes this one's blocks and cells away before it is built.
    for (const int weapon : {0, 11, 4})
        Find(weapon, PictorialBookType::Weapon);
    List("WeaponTab").Require<Toggle>().SetOn(true);
    StepFrames(1);
    EXPECT_EQ(Made("LevelSets"), 0);
    EXPECT_EQ(Made("LevelParts"), 0);
    EXPECT_EQ(Made("WeaponSets"), 1);
    EXPECT_EQ(Made("WeaponParts"), 1);
    Photograph("WeaponBook");
}

TEST_F(BookPage, AnEmptyBookSaysWhatWillFillIt)
{
    const auto saysEmpty = [this] { return List("LevelList").At("Empty").IsActiveSelf(); };
    OpenBooks();
    EXPECT_TRUE(saysEmpty());
    EXPECT_FALSE(List("LevelList").At("Empty").Require<Label>().Text().empty());
    Find(0);
    OpenBooks();
    EXPECT_FALSE(saysEmpty());
}

} // namespace
