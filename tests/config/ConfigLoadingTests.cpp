/*
 * Tests how configuration goes from JSON files to typed databases. The first tests read one
 * database straight from temporary files, to check how files are joined, how entries derive from
 * bases and how faults are named. The ConfigLoading tests go through the running game instead:
 * they add a file for a language, change to that language and compare the addresses of the
 * databases, which shows whether an object was replaced, kept or never stored. The last test
 * covers the table of bones, which is indexed by shape.
 */
#include "config/ConfigDocument.h"
#include "config/ReadOnlyVariableData.h"
#include "config/VariableDatabase.h"
#include "config/levels/ChapterDatabase.h"
#include "config/phone/UserDatabase.h"
#include "engine/assets/ContentFiles.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/support/ConfiguredTest.h"
#include "support/TestContent.h"

namespace Gloamrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Files = std::vector<std::pair<std::string, std::string>>;

std::shared_ptr<ChapterDatabase> ReadChapters(const Files& files)
{
    // Without this the game's own chapters would be joined with those of the test. The files must
    // also be added before FilesOfSet is asked for them.
    ContentFiles::UnmountAll();
    const Testing::TemporaryContent content;
    for (const auto& [name, text] : files)
        content.Add("config/Common/ChapterDatabase/" + name + ".json", text);
    const ConfigDocument document("ChapterDatabase", ConfigDocument::FilesOfSet("Common").at("ChapterDatabase"));
    // The cast is not checked at run time, so the type must match the database name given to the
    // document.
    return std::static_pointer_cast<ChapterDatabase>(document.Read());
}

// File A comes first but refers to what later files bring: its list belongs to the chapter from C,
// and its base Hard is in B. Joining must therefore be finished before places and bases are looked
// up. Hard itself derives from Plain, so level 2 takes Order 7 through two steps.
TEST(ConfigDocument, JoinsFilesAndWorksInBases)
{
    const auto chapters = ReadChapters({
        {"A", R"({"$in": "ChapterConfigs[1].Levels", "$base": "Hard", "Id": 2, "GoldStage": null})"},
        {"B", R"({"$bases": {"Plain": {"Order": 7, "GoldStage": {"Time": 30}, "UnlockLevel": [8, 9]}},
                  "ChapterConfigs": [{"Levels": [{"$name": "Hard", "$base": "Plain", "Id": 1, "UnlockLevel": [5]}]}]})"},
        {"C", R"({"ChapterConfigs": [{"Name": "Second", "Levels": []}]})"},
    });

    ASSERT_EQ(chapters->ChapterConfigs.size(), 2u);
    EXPECT_EQ(chapters->FindLevelDataConfig(1)->GoldStage->Time, 30);
    const LevelDataConfig& derived = chapters->ChapterConfigs[1].Levels.at(0);
    // The lookup returns the record inside the database, not a copy.
    EXPECT_EQ(chapters->FindLevelDataConfig(2), &derived);
    EXPECT_EQ(derived.Order, 7);
    // A list given by the derived entry replaces that of its base: [5] from Hard stands in place
    // of [8, 9] from Plain.
    EXPECT_THAT(derived.UnlockLevel, ElementsAre(5));
    // An explicit null removes the GoldStage that would otherwise come from Plain.
    EXPECT_FALSE(derived.GoldStage);
    EXPECT_EQ(chapters->FindLevelDataConfig(3), nullptr);
}

TEST(ConfigDocument, NamesTheFileAndTheFieldOfAFault)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"({"ChapterConfigs": [{"Nmae": ""}]})", "B.json: ChapterConfigs[0].Nmae: unknown field"},
        {R"({"$in": "ChapterConfigs[0].Levels", "Id": "one"})", "B.json: Id: expected"},
        {R"({"$in": "ChapterConfigs[4].Levels"})", "B.json: $in: there is no list"},
        {R"({"ChapterConfigs": [{"$base": "Nobody"}]})", "B.json: ChapterConfigs[0]: there is no base"},
        {R"({"ChapterConfigs": [{"$name": "Self", "$base": "Self"}]})", "leads back to itself"},
        {R"({"ChapterStories": [{"OnMainStoriesComplete": [null]}]})", "OnMainStoriesComplete[0]: a list cannot"},
        {R"({"ChapterConfigs": 3})", "B.json: ChapterConfigs: cannot be joined"},
    };
    for (const auto& [text, expected] : cases) {
        // File A supplies one chapter with one level, so ChapterConfigs[0].Levels exists and
        // ChapterConfigs[4] does not. A fault in the first chapter of B is still reported as [0],
        // since the index counts within its own file.
        const Files files{{"A", R"({"ChapterConfigs": [{"Levels": [{}]}]})"}, {"B", text}};
        EXPECT_THAT([&] { ReadChapters(files); }, testing::ThrowsMessage<DataError>(HasSubstr(expected)));
    }
}

class ConfigLoading : public Testing::ConfiguredTest {
protected:
    // The change ends in a callback some steps later, so the game is stepped until it is heard.
    // ASSERT_TRUE needs a function that returns void, and its failure leaves this helper but not
    // the calling test.
    static void ChangeLanguage(Language language)
    {
        bool isDone = false;
        Game::Localization->ChangeLanguage(language, {Forever, [&] { isDone = true; }});
        ASSERT_TRUE(Testing::StepUntil([&] { return isDone; }));
    }

    Testing::TemporaryContent m_Content;
};

TEST_F(ConfigLoading, TheLanguageSetHidesTheCommonOneAndOutlivesItsLanguage)
{
    const UserDatabase* common = &Config<UserDatabase>();
    // The file must be there before the language changes, as the set is read during that change.
    m_Content.Add("config/ChineseSimplified/UserDatabase.json", R"({"FirstName": ["local"]})");
    std::vector<const UserDatabase*> heard;
    Game::Config->AddConfigLoadCallback<UserDatabase>(
        {Forever, [&](const UserDatabase& users) { heard.push_back(&users); }});

    ChangeLanguage(Language::ChineseSimplified);
    const UserDatabase* local = &Config<UserDatabase>();
    ChangeLanguage(Language::English);

    // Going back to English gives the same common object as before, not a newly read one. The
    // callback heard just the local database, so the return is not announced. The local one can
    // still be read after its language is left, so pointers to it stay valid.
    EXPECT_EQ(&Config<UserDatabase>(), common);
    EXPECT_THAT(local->FirstName, ElementsAre("local"));
    EXPECT_THAT(heard, ElementsAre(local));
    EXPECT_EQ(Game::Config->Get<Record>(), nullptr);
}

TEST_F(ConfigLoading, ABadSetStoresNothingAndStillEndsTheChangeOfLanguage)
{
    const UserDatabase* common = &Config<UserDatabase>();
    // This file is good by itself. It shows that a fault in another file of the set keeps it from
    // being stored too.
    m_Content.Add("config/ChineseSimplified/UserDatabase.json", "{}");
    m_Content.Add("config/ChineseSimplified/WeaponDatabase.json", R"({"Konfigs": []})");

    // The helper waits for the callback, so this also fails if the bad set keeps the change from
    // ending.
    ChangeLanguage(Language::ChineseSimplified);

    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("WeaponDatabase.json: Konfigs")));
    EXPECT_EQ(&Config<UserDatabase>(), common);
}

TEST(ReadOnlyVariableData, IndexesBonesByShapeWhateverTheirOrder)
{
    VariableDatabase variables;
    // Tall is listed before Normal on purpose. Its height of 2 must be found at the index of Tall,
    // whatever its place in the list.
    variables.BoneDataConfigs = {{BoneType::Tall, {.HeadPos = {0, 2, 0}}}, {BoneType::Normal, {.HeadPos = {0, 1, 0}}}};
    variables.NarratorSayDialog = {"Dialogue/NarratorSayDialog"};
    variables.MenuDialog = {"Dialogue/MenuDialog"};
    ReadOnlyVariableData::Create(variables);
    EXPECT_EQ(ReadOnlyVariableData::BoneDataArray[static_cast<int>(BoneType::Tall)].HeadPos.y, 2);
}

} // namespace
} // namespace Gloamrun
