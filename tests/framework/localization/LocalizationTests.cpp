/*
 * Checks the path of a text from its source file to the screen. Sources are baked by the Python
 * tool, mounted as content and loaded into the localization component, which then answers lookups
 * and drives language changes. Other tests feed dictionary XML straight to the parser, or try the
 * XML editor, the unescaping and the choice of language by locale on their own.
 */
#include "engine/assets/ContentFiles.h"
#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizationXml.h"
#include "framework/localization/Localize.h"
#include "framework/localization/LocalizedImage.h"
#include "framework/localization/LocalizedText.h"
#include "framework/localization/Unescape.h"
#include "framework/settings/SettingComponent.h"
#include "framework/support/FrameworkTest.h"
#include "support/ChildProcess.h"

using namespace QuorvexFramework;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Localization : public FrameworkTest {
protected:
    // Bakes one source file into the game's dictionaries, and gives the baker's complaints.
    std::string Bake(const std::string& source)
    {
        Files::WriteAtomically(Folder / "content/text/Script/Test.txt", source);
        // canonical() resolves links and throws if the content folder is missing, so the step up
        // leads to the tools beside the real folder.
        const auto baker =
            std::filesystem::canonical(ContentFiles::BuildFolder() / "content") / "../tools/bake/text.py";
        // The shell is there to merge the error stream into the output, so that complaints are
        // returned too. The second "sh" fills $0, which leaves the script and the two folders for
        // "$@". An empty result means that the baker had nothing to say.
        const std::string output = ChildProcess({"sh", "-c", R"(/usr/bin/python3 -B "$@" 2>&1)", "sh", baker,
                                                 Folder / "content", Folder / "baked"})
                                       .ReadToEnd();
        ContentFiles::Mount(Folder / "baked");
        // The dictionary has to be loaded again after mounting, or lookups would still use the
        // texts from before the bake.
        Texts.LoadLanguageDictionary();
        return output;
    }

    bool Parse(const std::string& entries, const std::string& language = "English")
    {
        return Texts.ParseDictionary(
            fmt::format("<Dictionaries><Dictionary Language='{}'>{}</Dictionary></Dictionaries>", language, entries));
    }

    LocalizationComponent& Texts = Service<LocalizationComponent>();
};

// Runs up to its first wait inside the ChangeLanguage call, so the looked-up name shows which
// dictionary is loaded when tasks start. The string has to outlive the routine, which writes to it
// again three frames later.
Routine SlowTask(std::string* steps)
{
    *steps += Localize("[Name]");
    co_await Frames(3);
    *steps += " loaded";
}

} // namespace

TEST_F(Localization, SourcesBecomeThreeLanguages)
{
    // The source has only an English and a Simplified Chinese column; the Traditional text, 條龍 for
    // 条龙, is derived. An escaped bar is text and not a column border, and N0 turns 1200 into
    // 1,200.
    ASSERT_EQ(Bake("# A comment\n[Count]\n  | <b>\"{0:N0}\"</b> \\| dragons\\n\n  | {0}条龙\n"), "");
    EXPECT_EQ(Localize("[Count]", 1200), "<b>\"1,200\"</b> | dragons\n");
    EXPECT_EQ(Localize("[Missing]", 1), "<NoKey>[Missing]");
    Texts.ChangeLanguage(Language::ChineseTraditional);
    EXPECT_EQ(Localize("[Count]", 2), "2條龍");
}

TEST_F(Localization, BakerNamesEachFaultAndItsLine)
{
    const std::string complaints = Bake("[A] | a | 甲\n[A] | a | 甲\n[B] | b |\n[C] | \\q | 丙\n[D] | {0} | {1}\n");
    for (const char* complaint :
         {":2: error: [A] already", ":3: error: expected", ":4: error: [C]", ":5: error: the two"})
        EXPECT_THAT(complaints, HasSubstr(complaint));
}

TEST_F(Localization, AFileIsTakenUpToItsFirstRefusal)
{
    // A key repeated within one file is accepted and its first value wins. The value has two
    // backslashes: GetString undoes one level of escaping, and GetScriptString a second one that
    // yields the line break.
    EXPECT_TRUE(Parse(R"(<String Key='a' Value='1\\n'/><String Key='a' Value='2'/>)"));
    EXPECT_EQ(Texts.GetString("a"), "1\\n");
    EXPECT_EQ(Texts.GetScriptString("a"), "1\n");

    // A key known from an earlier file, or a bad escape, stops the parse there: b and c, which
    // come before, stay, and x is not taken. A missing attribute or broken XML refuses the file
    // before even its first entry is taken.
    EXPECT_FALSE(Parse("<String Key='b' Value=''/><String Key='a' Value=''/><String Key='x' Value=''/>"));
    EXPECT_FALSE(Parse(R"(<String Key='c' Value=''/><String Key='x' Value='\q'/>)"));
    EXPECT_FALSE(Parse("<String Key='x' Value=''/><String Key='no value'/>"));
    EXPECT_FALSE(Parse("<String Key='x' Value=''>"));
    // The language name is matched by case, so this dictionary is skipped as another language's,
    // which is no failure.
    EXPECT_TRUE(Parse("<String Key='x' Value=''/>", "english"));
    EXPECT_TRUE(Texts.HasRawString("b") && Texts.HasRawString("c"));
    EXPECT_FALSE(Texts.HasRawString("x"));
}

TEST_F(Localization, ChangeRunsTasksThenEventThenFinish)
{
    Bake("[Name] | dragon | 龙");
    std::string steps;
    Texts.RegisterChangeLanguageFlowTask(Forever, [&] { return SlowTask(&steps); });
    // A task may hand back an empty routine, and the change must still go through.
    Texts.RegisterChangeLanguageFlowTask(Forever, [] { return Routine(); });
    Texts.RegisterOnLanguageChangedCallback({Forever, [&](Language language) { steps += " " + EnumName(language); }});
    const Callback<> finish{Forever, [&] { steps += "."; }};

    // These two changes run no task and raise no event, yet finish is called for both, which gives
    // the two dots. Between them they log one error.
    Texts.ChangeLanguage(Language::English, finish);
    Texts.ChangeLanguage(Language::Japanese, finish);
    EXPECT_EQ(Errors.Take().size(), 1u);
    Texts.ChangeLanguage(Language::ChineseSimplified, finish);
    // The first task has started at once, but the event and finish wait until its three frames are
    // over.
    EXPECT_EQ(steps, "..龙");
    StepFrames(3);
    EXPECT_EQ(steps, "..龙 loaded ChineseSimplified.");
    EXPECT_EQ(Service<SettingComponent>().GetString(SettingKey::Language), "ChineseSimplified");
}

TEST_F(Localization, ElementsFollowTheLanguage)
{
    Bake("Page/Name | dragon | 龙\n[Picture] | Icons/check | Icons/missing");
    SceneObject& page =
        Template::FromData(Json::Parse(R"({"LocalizedImage": {"LocalizationKey": "[Picture]"}, "Children": [
        {"Name": "Name", "LocalizedText": {"Size": 40, "LocalizationData": [
            {"Language": "English", "FontSize": 24}, {"Language": "ChineseSimplified", "EnableFontSize": false}]}}]})"),
                           "test", "Page")
            ->Instantiate();
    const auto& image = page.Require<LocalizedImage>();
    // The text is cloned before its original is destroyed, to show that a clone looks up Page/Name
    // and follows the language by itself.
    const auto& text = page.At("Name").Clone(&page).Require<LocalizedText>();
    page.At("Name").Destroy();
    StepFrames();
    EXPECT_EQ(image.GetSprite().Address(), "Icons/check");
    EXPECT_EQ(text.Text(), "dragon");

    Texts.ChangeLanguage(Language::ChineseSimplified);
    StepFrames();
    EXPECT_FALSE(image.GetSprite());
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("missing")));
    // The entry for Simplified Chinese switches its font size off, so the 24 from English stays.
    // Traditional Chinese has no entry and goes back to the element's own 40.
    EXPECT_EQ(text.FontSize(), 24);
    Texts.ChangeLanguage(Language::ChineseTraditional);
    EXPECT_EQ(text.Text(), "龍");
    EXPECT_EQ(text.FontSize(), 40);
}

TEST(LocalizationXml, EditsSurviveWritingAndReading)
{
    LocalizationXml written(Language::English), read(Language::English);
    // The value holds characters that XML reserves and a line break, which a standard parser would
    // turn into a space if it stood raw in an attribute.
    written.Append({{"b", "old"}, {"a", "<\"&\n"}});
    written.Append("b", "new");
    // Replacing an absent key adds nothing, so it reads back as an empty string at the end.
    written.Replace("absent", "ignored");
    EXPECT_EQ(written.TryGetValue("b")->Status, LocalizationXml::Status::Modify);
    read.ParseLocalizationXml(written.GenerateLocalizationXml());
    EXPECT_EQ(read.TryGetString("b") + read.TryGetString("a") + read.TryGetString("absent"), "new<\"&\n");
}

TEST(Unescape, KnowsTheEscapesOfRegularExpressions)
{
    // An octal escape takes at most three digits, so \1012 is 101, the letter A, followed by a
    // plain 2. The last two escapes are a surrogate pair and have to join into one character.
    EXPECT_EQ(Unescape(R"(\t\e\cJ\x41\u50f5\1012\.\ud83e\udddf)"), "\t\x1B\nA僵A2.🧟");
    for (const char* text : {"\\", "\\q", "\\8", "\\x4", "\\u12zz", "\\c"})
        EXPECT_THROW(Unescape(text), std::invalid_argument) << text;
}

TEST(DeviceLanguage, GoesByTheLocale)
{
    using enum Language;
    for (const auto& [locale, language] : {std::pair{"zh_HK.UTF-8", ChineseTraditional},
                                           {"zh", ChineseSimplified},
                                           {"pt_BR", PortuguesePortugal},
                                           {"C.UTF-8", Unspecified}}) {
        // LC_ALL outranks the other locale variables, so the machine's own settings do not affect
        // the result.
        setenv("LC_ALL", locale, true);
        EXPECT_EQ(DeviceLanguage(), language) << locale;
    }
}
