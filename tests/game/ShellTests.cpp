/*
 * Takes the game through start, login, saving, uploading and quitting, and checks what the player
 * keeps and is told when a step fails. Sessions follow one another within a test by Restart or
 * RestartKilled, and what passes between them lies in files: the save, the copy of the last upload
 * beside it, the cloud's file and the account store. To plant a file, the cases mostly restart
 * first and write it before the login that will read it. Errors gathers what the game reports, and
 * cases that provoke errors take them out and often count them. The last cases turn to quests, pay
 * for absence, video offers and the growth of currencies.
 */
#include "battle/core/BattleWorld.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UserDataModifySystem.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/host/Calendar.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Host.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/audio/AudioComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/save/GZipUtil.h"
#include "framework/save/SaveComponent.h"
#include "framework/settings/SettingComponent.h"
#include "game/CenterControlComponent.h"
#include "game/LandScene.h"
#include "game/SceneComponent.h"
#include "game/support/GameTest.h"
#include "levels/goals/GoalComponent.h"
#include "meta/ads/AdButtons.h"
#include "meta/ads/OfflineRewardAdDialog.h"
#include "online/local/LocalAnalytics.h"
#include "online/local/StandIn.h"
#include "player/UserDataFile.h"
#include "player/progress/AchievementBase.h"
#include "player/progress/PictorialBook.h"
#include "player/progress/Quest.h"
#include "support/FailingOpens.h"
#include "support/FullDisk.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/CurrencyUI.h"
#include "ui/hud/Main.h"

namespace {

using namespace Gloamrun;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The user that a save is tried as when the tests run as root.
constexpr uid_t Nobody = 65534;

class Shell : public GameTest {
protected:
    // The names and contents of the files in the folder.
    static std::string FilesIn(const std::filesystem::path& folder)
    {
        // A directory is walked in no fixed order. The map sorts the names, so two listings of the
        // same files are equal as strings.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files[entry.path().filename()] = Files::Read(entry.path());
        std::string listing;
        // A digest stands for each file's content, so a listing stays short however large the
        // saves are, and still changes with them.
        for (const auto& [name, content] : files)
            listing += name + ": " + Crypto::ToHex(Crypto::Md5(content)) + "\n";
        return listing;
    }
    // Asks the current player for the id, so it needs one who is logged in. Cases that look at the
    // file after a restart keep the string from before it.
    static std::string SavePath() { return Game::Save->DirPath() + Player().PlayerId; }
    // Needs a message box that is up or comes up within the half second, since the button found is
    // used unchecked.
    static void PressFirstAnswer()
    {
        StepSeconds(0.5);
        SceneObject::FindAnywhere("BtnGroup/Button0")->Require<Button>().Press();
    }
    // Retries while the box still has reason to ask, and then taps a login.
    static void RetryAndTryToLogIn(LandScene& screen, const std::function<bool()>& isAsked)
    {
        // The first answer is the retry. While the cause lasts, it must bring the question back,
        // and the login tapped after that must not get past it either. What the tap led to is for
        // the caller to check.
        PressFirstAnswer();
        StepSeconds(1);
        EXPECT_TRUE(isAsked()) << "asked again by the retry";
        screen.TouristBtn->Press();
        StepSeconds(1);
    }
    static double Amount(CurrencyType currency) { return Player().GetCurrencyValue(currency); }
    // Enters as the logged-in player, who is told first, in a message box that holds these words, and answers it.
    static void EnterAfterBeingTold(const std::string& words)
    {
        WaitToBeAt("login");
        SceneObject::FindOfType<LandScene>()->Enter->Press();
        ASSERT_TRUE(StepUntil([&words] { return Says(words); })) << words;
        // No player may exist in memory before the answer, or something could be saved over the
        // file that the message is about.
        EXPECT_FALSE(UserData::HasInstance());
        PressFirstAnswer();
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(StepUntil([] { return Place() != "loading" && Place() != "login"; }));
    }
};

TEST_F(Shell, StartsWithTheStoredLanguageAndMutes)
{
    Game::Setting->SetString(SettingKey::Language, "ChineseSimplified");
    Game::Setting->SetBool(SettingKey::MusicMuted, true);
    Restart();
    EXPECT_EQ(Game::Localization->GetLanguage(), Language::ChineseSimplified);
    EXPECT_EQ((*Game::Audio)[SoundModuleType::Music], 0);
    // Muting the music leaves the interface's sounds at their default volume.
    EXPECT_EQ((*Game::Audio)[SoundModuleType::UISound], SettingDefault::SoundVolume);

    // No language has this name. The game must pick one that exists and store its name in place of
    // the wrong one.
    Game::Setting->SetString(SettingKey::Language, "Groaning");
    Game::Setting->SetBool(SettingKey::MusicMuted, false);
    Game::Setting->SetBool(SettingKey::SoundMuted, true);
    Restart();
    EXPECT_EQ(Game::Setting->GetString(SettingKey::Language), EnumName(Game::Localization->GetLanguage()));
    EXPECT_EQ((*Game::Audio)[SoundModuleType::Music], SettingDefault::MusicVolume);
    // The one sound setting silences both modules, so their volumes add up to 0.
    EXPECT_EQ((*Game::Audio)[SoundModuleType::Sound] + (*Game::Audio)[SoundModuleType::UISound], 0);
}

TEST_F(Shell, TheFirstSceneFollowsTheProgress)
{
    // Starts over with one progress flag set and returns the id of the level that the game opens,
    // or -1 if it opens none.
    const auto startWith = [this](const char* flag) {
        Restart();
        // The login's callback sets the progress, so that the choice of the first scene already
        // finds it.
        LogIn([flag] {
            Player().HasSawOpening = Player().AnalyzeData.Enable = true;
            Player().AnalyzeData.EventKey(flag, true);
        });
        return Game::Goal->LevelDataConfig ? Game::Goal->LevelDataConfig->Id : -1;
    };
    EXPECT_EQ(startWith("HasMotherBase"), GoalComponent::PrisonLevelId);
    EXPECT_EQ(startWith("EscapePrison"), GoalComponent::FirstLevelId);

    // No save is asked for here, so it is up to Restart to carry the change into the next session.
    // With the building enabled, the base comes before any level.
    Player().EnableArea(MotherBaseAreaSwitchType::LeaderBuilding);
    Restart();
    LogIn();
    EXPECT_EQ(Place(), "base");
}

TEST_F(Shell, AnAccountIdThatNamesNoSaveLeavesTheLoginOpen)
{
    WaitToBeAt("login");
    LandScene& screen = *SceneObject::FindOfType<LandScene>();
    // The id becomes the name of a file in the save folder. An empty one names no file, and the
    // other two would lead out of the folder.
    for (const char* id : {"", "../outside", ".."})
        screen.OnLoginSuccess(id, "", "guest");
    StepSeconds(2);
    EXPECT_EQ(Place(), "login");
    // Three ids but two errors: one of them is turned away without a report.
    EXPECT_EQ(Errors.Take().size(), 2u);
    // The refused ids have left nothing behind that would stop an ordinary login.
    LogIn();
    EXPECT_EQ(Place(), "opening");
}

TEST_F(Shell, ADamagedSaveIsKeptAsideAndThePlayerToldWhereUntilTheyCloseTheBox)
{
    SkipToBase();
    const std::string path = SavePath();
    const std::string place = "Private/Save/" + Player().PlayerId;
    // The second round finds the first backup in place and has to choose the next name, .damaged2,
    // instead of replacing it.
    for (const std::string backup : {".damaged", ".damaged2"}) {
        Restart();
        // The backup's name is part of the content, so the check at the end can tell which damaged
        // save went into which file.
        Files::WriteAtomically(path, "rubbish" + backup);
        const std::string words = place + backup + " in the game's data folder, " + DataFolder::Path().string();
        const auto isTold = [&words] { return Says(words) && Says("so the game starts anew"); };
        WaitToBeAt("login");
        SceneObject::FindOfType<LandScene>()->Enter->Press();
        ASSERT_TRUE(StepUntil(isTold)) << words;
        // Killed with the box up, the game tells it at the next start, and at the one after that.
        for (int start = 0; start < 2; ++start) {
            // Until the box is answered, the news counts as untold. A kill must not lose it,
            // though the damaged file was moved away at the first start already.
            RestartKilled();
            WaitToBeAt("login");
            SceneObject::FindOfType<LandScene>()->Enter->Press();
            ASSERT_TRUE(StepUntil(isTold)) << backup << " after a kill";
        }
        // The answer is what ends the telling. The game then begins anew, at the opening.
        PressFirstAnswer();
        ASSERT_TRUE(StepUntil([] { return Place() != "loading" && Place() != "login"; }));
        EXPECT_EQ(Place(), "opening");
        EXPECT_FALSE(Errors.Take().empty());
    }
    EXPECT_EQ(Files::Read(path + ".damaged"), "rubbish.damaged");
    EXPECT_EQ(Files::Read(path + ".damaged2"), "rubbish.damaged2");
    // Once closed, it is not told again.
    Restart();
    LogIn();
    EXPECT_EQ(Place(), "opening");
    EXPECT_FALSE(Says("Your save is damaged"));
}

// What the device's player has not yet been told outlives the login of another account that has a save of its own.
TEST_F(Shell, ASetAsideSaveIsStillToldAfterAnotherAccountHasPlayed)
{
    SkipToBase();
    const std::string device = Player().PlayerId;
    // Takes the login button as a pointer to a member, so one helper serves both accounts. It logs
    // out first, as the screen may already show a player who is logged in.
    const auto switchTo = [](Handle<Button> LandScene::*login) {
        WaitToBeAt("login");
        LandScene& screen = *SceneObject::FindOfType<LandScene>();
        screen.Logout->Press();
        (screen.*login)->Press();
    };
    // The provider's account, with a save.
    Restart();
    switchTo(&LandScene::SocialLoginBtn);
    WaitToBeAt("opening");
    ASSERT_NE(Player().PlayerId, device);
    // Gives the provider's account a save of its own, so that its later login has nothing to
    // report.
    ASSERT_TRUE(CenterControlComponent::SaveGame());

    Restart();
    // Damages the save of the device's player while nobody is logged in yet.
    Files::WriteAtomically(Game::Save->DirPath() + device, "rubbish");
    switchTo(&LandScene::TouristBtn);
    const auto isTold = [] { return Says("Your save is damaged") && Says("so the game starts anew"); };
    ASSERT_TRUE(StepUntil(isTold));
    EXPECT_FALSE(Errors.Take().empty());
    // Killed with the box unanswered, so the device's player still has to be told.
    RestartKilled();
    switchTo(&LandScene::SocialLoginBtn);
    WaitToBeAt("opening");
    // The other account has nothing to do with the damaged save and hears nothing of it. Its login
    // must not use up the message either.
    EXPECT_FALSE(Says("Your save is damaged"));

    Restart();
    switchTo(&LandScene::TouristBtn);
    EXPECT_TRUE(StepUntil(isTold));
}

TEST_F(Shell, ASaveThatNamesAnotherPlayerIsKeptAsideAndNoOtherFileIsSavedOver)
{
    SkipToBase();
    const std::string path = SavePath();
    const std::string own = Player().PlayerId;
    // As long as a real id, so that nothing but its letters sets it apart.
    const std::string other(own.size(), 'b');
    Player().AddCurrency(CurrencyType::Money, 500);
    Player().PlayerId = other;
    // A proper save of the other player, who has 500 more than at the start.
    ASSERT_TRUE(UserDataFile::Save(other, Player()));
    const std::string othersSave = Files::Read(Game::Save->DirPath() + other);
    // Makes the two files differ. The one under the player's own name holds the other's id and 400
    // less, so a save that went into the wrong file would show in the bytes.
    Player().AddCurrency(CurrencyType::Money, -400);
    ASSERT_TRUE(UserDataFile::Save(own, Player()));
    const std::string misnamed = Files::Read(path);

    // A kill, so that no save on the way out replaces the misnamed file.
    RestartKilled();
    EnterAfterBeingTold("Private/Save/" + own + ".damaged in the game's data folder");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("holds the player " + other)));
    EXPECT_EQ(Player().PlayerId, own);
    EXPECT_EQ(Files::Read(path + ".damaged"), misnamed);
    // Saving now has to go to the player's own file. The other player's stays as it was, byte for
    // byte.
    ASSERT_TRUE(CenterControlComponent::SaveGame());
    EXPECT_EQ(UserDataFile::Load(own)->PlayerId, own);
    EXPECT_EQ(Files::Read(Game::Save->DirPath() + other), othersSave);
}

TEST_F(Shell, ASaveOfANewerBuildStaysAsItIsWhenThePlayerQuits)
{
    SkipToBase();
    // Quitting saves and uploads, which leaves all the files that the rounds below need: the save,
    // its copy and the cloud's.
    Host::RequestClose();
    ASSERT_TRUE(StepUntil(FrameLoop::IsQuitRequested, 1));
    const std::string save = SavePath();
    const std::string copy = Game::Save->DirPath() + "CloudSave" + Player().PlayerId;
    // Found in the player's own save, or on a device without it in the copy of the last upload.
    for (const bool isCopy : {false, true}) {
        Restart();
        const std::string& path = isCopy ? copy : save;
        std::string file = Files::Read(path);
        // The header starts with a signature of four bytes, and the main version follows at byte
        // 4. It is 1 in this build, so 2 there makes the save a newer build's.
        file[4] = 2;
        Files::WriteAtomically(path, file);
        if (isCopy)
            std::filesystem::remove(save);
        // Lists the save folder and the cloud together, so that a changed, added or removed file
        // in either shows up.
        const auto files = [] { return FilesIn(Game::Save->DirPath()) + FilesIn(StandIns::Folder() / "Cloud"); };
        const std::string before = files();

        WaitToBeAt("login");
        SceneObject::FindOfType<LandScene>()->Enter->Press();
        ASSERT_TRUE(StepUntil([] { return Says("newer version"); })) << path;
        // Time passes with the question open, and still no player may be made.
        StepSeconds(5);
        EXPECT_FALSE(UserData::HasInstance());
        // The first answer quits the game instead of going on without the save.
        PressFirstAnswer();
        EXPECT_TRUE(FrameLoop::IsQuitRequested());
        // The files are compared after one more start, so neither the quit nor that start may have
        // written anything.
        Restart();
        EXPECT_EQ(files(), before) << path;
    }
}

TEST_F(Shell, ASaveOfANewerBuildOrOfAGarbledVersionIsSetAsideUntouchedAndPlayGoesOnWithoutIt)
{
    SkipToBase();
    Player().AddCurrency(CurrencyType::Money, 55);
    const double uploadedMoney = Amount(CurrencyType::Money);
    ASSERT_TRUE(CenterControlComponent::SaveGame());
    bool isUploaded = false;
    Game::CenterControl->UploadSave({Forever, [&isUploaded] { isUploaded = true; }});
    ASSERT_TRUE(StepUntil([&isUploaded] { return isUploaded; }));
    // The save gets 10 more than was uploaded. Later the amount tells which file was loaded: the
    // save, or one of the two that hold the upload.
    Player().AddCurrency(CurrencyType::Money, 10);
    ASSERT_TRUE(CenterControlComponent::SaveGame());

    const std::filesystem::path folder = Game::Save->DirPath();
    const std::string save = Player().PlayerId;
    const std::string copy = "CloudSave" + save;
    // The cloud's folder holds one file after a single upload, so the first entry is the one.
    const std::filesystem::path cloud = std::filesystem::directory_iterator(StandIns::Folder() / "Cloud")->path();
    // A flipped bit of the main version looks like a newer build.
    const auto garbled = [](const std::filesystem::path& path, size_t at, char bit) {
        // Flips bits of one byte in a copy of the content and leaves the file as it is.
        std::string file = Files::Read(path);
        file[at] = static_cast<char>(file[at] ^ bit);
        return file;
    };
    // The main version fills bytes 4 to 7, lowest byte first. From 1, the flip at byte 5 makes
    // 16385, the one at byte 4 makes 3, and the one at byte 7 makes 16777217.
    const std::pair<std::string, std::string> newer[] = {
        {folder / save, garbled(folder / save, 5, 0x40)},
        {folder / copy, garbled(folder / copy, 4, 0x02)},
        {cloud, garbled(cloud, 7, 0x01)},
    };
    // Read before any round runs, since the rounds move and overwrite these files.
    const std::map<std::string, std::string> intact = {{folder / save, Files::Read(folder / save)},
                                                       {folder / copy, Files::Read(folder / copy)},
                                                       {cloud, Files::Read(cloud)}};

    const char* const filesAskedAbout[] = {"Your save", "The copy of your last upload", "Your cloud save"};
    // Set aside one after another, the save, its copy of the last upload and the cloud's give way as damaged ones do.
    const struct {
        size_t NewerCount;
        // The name of a file that was set aside, and the index in newer of the content it must
        // hold. In the last case the cloud's save becomes .newer2 of the copy, because the copy
        // itself has already taken .newer.
        std::vector<std::pair<std::string, size_t>> KeptAs;
        const char* Place;
    } cases[] = {
        {1, {{save + ".newer", 0}}, "base"},
        {2, {{save + ".newer", 0}, {copy + ".newer", 1}}, "base"},
        {3, {{save + ".newer", 0}, {copy + ".newer", 1}, {copy + ".newer2", 2}}, "opening"},
    };
    for (const auto& [newerCount, keptAs, place] : cases) {
        SCOPED_TRACE(newerCount);
        // A kill keeps the session before from writing into the files that are about to be laid
        // out.
        RestartKilled();
        // Also removes what the round before set aside, so the names start at .newer again.
        std::filesystem::remove_all(folder);
        // The first newerCount files get the newer content and the rest the intact one. With 2,
        // the save and the copy are newer and the cloud's is intact.
        for (size_t i = 0; i < std::size(newer); ++i)
            Files::WriteAtomically(newer[i].first, i < newerCount ? newer[i].second : intact.at(newer[i].first));

        WaitToBeAt("login");
        SceneObject::FindOfType<LandScene>()->Enter->Press();
        // Each message names the file it is about.
        for (const char* file : std::span(filesAskedAbout).first(newerCount)) {
            ASSERT_TRUE(StepUntil([] { return Says("newer version") && Says("Set aside"); }));
            EXPECT_TRUE(Says(std::string(file) + " comes from a newer version")) << file;
            StepSeconds(0.5);
            // The second answer sets the file aside; the first would quit.
            SceneObject::FindAnywhere("BtnGroup/Button1")->Require<Button>().Press();
            StepSeconds(1);
        }
        WaitToBeAt(place);
        EXPECT_FALSE(Says("newer version"));
        EXPECT_EQ(Player().PlayerId, save);
        // The uploaded amount, without the 10 added later, shows that the copy or the cloud was
        // loaded. With all three set aside there is nothing to load, and the player starts anew.
        if (newerCount < 3)
            EXPECT_EQ(Amount(CurrencyType::Money), uploadedMoney);
        for (const auto& [name, source] : keptAs)
            EXPECT_EQ(Files::Read(folder / name), newer[source].second) << name;
        // Saving and uploading, as a quit does, goes over no save of a newer build in the cloud.
        ASSERT_TRUE(CenterControlComponent::SaveGame());
        isUploaded = false;
        Game::CenterControl->UploadSave({Forever, [&isUploaded] { isUploaded = true; }});
        ASSERT_TRUE(StepUntil([&isUploaded] { return isUploaded; }));
        // With one or two newer files the cloud's was intact, so it cannot equal the newer
        // content. With three it is the newer one, and the upload must have left it alone.
        EXPECT_EQ(Files::Read(cloud) == newer[2].second, newerCount == std::size(newer));
    }
}

TEST_F(Shell, AFailedSaveIsToldOnceUntilASaveSucceeds)
{
    SkipToBase();
    const std::string path = SavePath();
    const auto tipCount = [] { return SceneObject::FindAllOfType<TipDialog>().size(); };
    // Holds the full disk while a case is broken; resetting it gives the space back.
    std::optional<FullDisk> full;
    const struct {
        const char* Reason;
        std::function<void()> Break;
        std::function<void()> Mend;
        const char* Said;
    } cases[] = {
        {"a full disk", [&] { full.emplace(path + ".tmp"); }, [&] { full.reset(); }, "no space left"},
        {"a folder in the save's place",
         [&] {
             // Removing a path where nothing lies returns false and does not throw, so this also
             // works after a mend has left the place empty.
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         [&] { std::filesystem::remove(path); }, "cannot be written"},
    };
    for (const auto& [reason, breakIt, mend, said] : cases) {
        // The second round shows that a save that succeeds makes the next failure worth telling
        // again.
        for (int round = 0; round < 2; ++round) {
            breakIt();
            EXPECT_FALSE(CenterControlComponent::SaveGame()) << reason;
            StepSeconds(1);
            ASSERT_TRUE(Says(said)) << reason;
            PressFirstAnswer();
            // Mending alone does not count. The cause goes away and comes back with no save in
            // between, so these two failures are reported as errors but bring no box.
            for (int again = 0; again < 2; ++again) {
                mend();
                breakIt();
                EXPECT_FALSE(CenterControlComponent::SaveGame());
            }
            StepSeconds(1);
            EXPECT_EQ(tipCount(), 0u) << reason;
            // One failure that was told and two that were not make three errors.
            EXPECT_THAT(Errors.Take(), SizeIs(3)) << reason;
            mend();
            EXPECT_TRUE(CenterControlComponent::SaveGame()) << reason;
        }
    }
}

TEST_F(Shell, TheFailedSaveIsToldInABoxOfItsOwnThatNeverShowsTwice)
{
    SkipToBase();
    const std::string path = SavePath();
    const auto failToSave = [&] {
        // Lives as long as this call, so the disk has room again as soon as the save has failed.
        const FullDisk full(path + ".tmp");
        return CenterControlComponent::SaveGame();
    };
    // Another message box that is asked for in the same frame.
    TipDialog::Show(TipType::Tip, "Meanwhile");
    EXPECT_FALSE(failToSave());
    StepSeconds(1);
    EXPECT_TRUE(Says("Meanwhile"));
    EXPECT_TRUE(Says("no space left"));
    // While it is still up, a save that succeeds and another that fails add nothing to it.
    EXPECT_TRUE(CenterControlComponent::SaveGame());
    // The save before this one succeeded, which would let a failure be told again. But the first
    // box is still open, so the count stays at two boxes, while both failures are among the
    // errors.
    EXPECT_FALSE(failToSave());
    StepSeconds(1);
    EXPECT_EQ(SceneObject::FindAllOfType<TipDialog>().size(), 2u);
    EXPECT_THAT(Errors.Take(), SizeIs(2));
}

// The header of the save cannot be read, so it may be a newer build's: it is not written over, and the player is told
// once, as of any failed save.
TEST_F(Shell, ASaveThatCannotBeReadNowIsNotWrittenOverAndThePlayerIsToldOnce)
{
    SkipToBase();
    const std::string path = SavePath();
    std::string newer = Files::Read(path);
    // Main version 2, so writing over this file would lose a newer build's save.
    newer[4] = 2;
    Files::WriteAtomically(path, newer);
    // Tries a save while the file cannot be read, and puts everything back before it returns, so
    // it can be called twice.
    const auto saveUnread = [&path] {
        const std::filesystem::path folder = Game::Save->DirPath();
        const std::filesystem::perms folderPermissions = std::filesystem::status(folder).permissions();
        // The folder is opened to everyone, so that the other user could still replace the file.
        // What stops the save must be the unreadable header, not a folder that refuses writing.
        std::filesystem::permissions(folder, std::filesystem::perms::all);
        std::filesystem::permissions(path, std::filesystem::perms::none);
        // Permissions do not bind root.
        const uid_t user = geteuid();
        // As root it becomes a user whom the permissions bind. Anyone else stays who they are,
        // since the call then sets the user already in effect.
        EXPECT_EQ(seteuid(user == 0 ? Nobody : user), 0);
        const bool saved = CenterControlComponent::SaveGame();
        // Comes before the permissions are restored, because only the file's owner or root may
        // change them.
        EXPECT_EQ(seteuid(user), 0);
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        std::filesystem::permissions(folder, folderPermissions);
        return saved;
    };
    EXPECT_FALSE(saveUnread());
    StepSeconds(1);
    EXPECT_TRUE(Says("your save cannot be read just now, so the game does not write over it"));
    PressFirstAnswer();
    EXPECT_FALSE(saveUnread());
    StepSeconds(1);
    EXPECT_EQ(SceneObject::FindAllOfType<TipDialog>().size(), 0u);
    // Neither attempt has changed a byte of the newer save, though both are among the errors.
    EXPECT_EQ(Files::Read(path), newer);
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Permission denied"), HasSubstr("Permission denied")));
    // What the newer build wrote would stop the save on the way out.
    std::filesystem::remove(path);
}

// A newer build of the same main version added a field to every record. This one plays a level on that save, and what
// it saves keeps the fields and the newer sub version.
TEST_F(Shell, ASaveOfANewerSubVersionPlaysALevelAndKeepsWhatItAddedAndItsVersion)
{
    constexpr int32_t newer = SaveComponent::SaveFileSubVersion + 1;
    SkipToBase();
    // This writer puts the extra field into the records as it goes, which yields what a newer
    // build would have written.
    Writer writer{.NewField = "AddedLater"};
    const Json graph = Codec<UserData>::Write(Player(), writer);
    const std::string payload = GZipUtil::Compress(GZipUtil::Serialize(graph));
    // Four integers of four bytes come before the payload: the signature, the main version, the
    // sub version and the payload's size. The main version stays 1, so this build accepts the
    // save.
    const int32_t header[] = {SaveComponent::SaveFileSignature, 1, newer, static_cast<int32_t>(payload.size())};
    const std::string path = SavePath();
    Files::WriteAtomically(path, std::string(reinterpret_cast<const char*>(header), sizeof header) + payload);

    // A normal end of the session would save the game over the file just written.
    RestartKilled();
    SkipToLevel(GoalComponent::FirstLevelId);
    Game::Goal->BattleSuccess();
    StepSeconds(1);
    ASSERT_TRUE(Player().GetCompleteLevelDetail(GoalComponent::FirstLevelId));
    ASSERT_TRUE(CenterControlComponent::SaveGame());

    const std::string saved = Files::Read(path);
    int32_t subVersion = 0;
    // The sub version comes after the signature and the main version, at byte 8. It is copied out,
    // since bytes in a string need not be aligned for an integer.
    std::memcpy(&subVersion, saved.data() + 8, sizeof subVersion);
    EXPECT_EQ(subVersion, newer);
    // The payload starts behind the header's 16 bytes.
    const Json record =
        GZipUtil::Deserialize(GZipUtil::Decompress(std::string_view(saved).substr(sizeof header)), "save");
    // Looks at four kinds of place: the record at the top, one nested in others, an item of a list
    // and a value of a dictionary. Each has to hand its unknown fields through loading, playing
    // and saving.
    EXPECT_TRUE(record.Find("AddedLater"));
    EXPECT_TRUE(record["UserWorld"]["DailyReset"].Find("AddedLater"));
    EXPECT_TRUE(record["Teams"].Items().at(0).Find("AddedLater"));
    EXPECT_TRUE(record["UserWorld"]["SocialNetwork"]["BlogDic"].Members().at(0).Value.Find("AddedLater"));
    // What this build made anew in the level has nothing to keep.
    EXPECT_FALSE(record["CompleteLevelDetailDic"][std::to_string(GoalComponent::FirstLevelId)].Find("AddedLater"));
}

// A player one version behind on a second device learns that the progress stays on it, once while the game runs.
TEST_F(Shell, UploadsRefusedOverANewerCloudSaveAreToldOnceASession)
{
    SkipToBase();
    const auto upload = [] {
        // Shared with the callback, so the flag still exists if the answer comes after this
        // function has given up waiting.
        const auto isDone = std::make_shared<bool>(false);
        Game::CenterControl->UploadSave({Forever, [isDone] { *isDone = true; }});
        EXPECT_TRUE(StepUntil([isDone] { return *isDone; }));
        StepSeconds(1);
    };
    ASSERT_TRUE(CenterControlComponent::SaveGame());
    upload();
    const std::filesystem::path cloud = std::filesystem::directory_iterator(StandIns::Folder() / "Cloud")->path();
    std::string newer = Files::Read(cloud);
    newer[4] = 2;
    Files::WriteAtomically(cloud, newer);
    // The first upload met a cloud save of this build and was accepted without a word.
    EXPECT_FALSE(Says("not uploaded"));

    // In each session the first refusal is told and the second is not. The restart at the end of
    // the first makes the next refusal news again.
    for (int session = 0; session < 2; ++session) {
        SCOPED_TRACE(session);
        upload();
        EXPECT_TRUE(Says("Your progress is not uploaded: your cloud save comes from a newer version"));
        PressFirstAnswer();
        upload();
        EXPECT_FALSE(Says("not uploaded"));
        // Both refused uploads have left the newer save in the cloud as it was.
        EXPECT_EQ(Files::Read(cloud), newer);
        Restart();
        SkipToBase();
    }
}

TEST_F(Shell, ACopyOfTheLastUploadThatCannotBeUsedIsKeptAside)
{
    SkipToBase();
    Player().AddCurrency(CurrencyType::Money, 55);
    // The amount that is both saved and uploaded. Finding it after the login shows that the
    // progress came from the cloud, for by then the device has no usable file.
    const double money = Amount(CurrencyType::Money);
    const std::string own = Player().PlayerId;
    const std::string copy = Game::Save->DirPath() + "CloudSave" + own;
    ASSERT_TRUE(CenterControlComponent::SaveGame());
    bool isUploaded = false;
    Game::CenterControl->UploadSave({Forever, [&isUploaded] { isUploaded = true; }});
    ASSERT_TRUE(StepUntil([&isUploaded] { return isUploaded; }));
    ASSERT_TRUE(Files::Exists(copy));

    const std::string other(own.size(), 'b');
    Player().PlayerId = other;
    // Writes a readable save under the copy's name that holds another player's id. It is as
    // useless as the rubbish of the second case, though nothing in it is broken.
    ASSERT_TRUE(UserDataFile::Save("CloudSave" + own, Player()));
    const std::string foreign = Files::Read(copy);
    const std::pair<std::string, std::string> cases[] = {{foreign, ".damaged"}, {"rubbish", ".damaged2"}};
    for (const auto& [content, keptAs] : cases) {
        RestartKilled();
        Files::WriteAtomically(copy, content);
        // With the player's own save gone, the login turns to the copy.
        std::filesystem::remove(Game::Save->DirPath() + own);
        LogIn();
        EXPECT_THAT(Errors.Take(), SizeIs(1)) << keptAs;
        // The first round takes .damaged, so the second has to go to .damaged2. Both contents are
        // kept as they were found.
        EXPECT_EQ(Files::Read(copy + keptAs), content);
        // The cloud's copy took its place.
        EXPECT_EQ(Player().PlayerId, own);
        EXPECT_EQ(Amount(CurrencyType::Money), money);
    }
}

TEST_F(Shell, ClosingTheWindowUploadsASaveThatAnEmptyDeviceGetsBack)
{
    SkipToBase();
    Player().AddCurrency(CurrencyType::Money, 77);
    const std::string path = SavePath();
    const std::string copy = Game::Save->DirPath() + "CloudSave" + Player().PlayerId;
    Host::RequestClose();
    // The request alone does not end the game: the upload comes first and needs some frames.
    EXPECT_FALSE(FrameLoop::IsQuitRequested());
    ASSERT_TRUE(StepUntil(FrameLoop::IsQuitRequested, 1));

    Restart();
    // Both files must have been there, as remove returns false for one that is missing. With them
    // gone, the cloud is the one source left.
    ASSERT_TRUE(std::filesystem::remove(path) && std::filesystem::remove(copy));
    LogIn();
    EXPECT_EQ(Amount(CurrencyType::Money), 77);
}

TEST_F(Shell, ClosingTheWindowDoesNotWaitLongForASilentCloud)
{
    SkipToBase();
    StandIns::SetFault(StandIn::CloudSave, Fault::Stall);
    Host::RequestClose();
    // Checked before a single frame has run, so the save on the device does not depend on the
    // cloud's answer.
    EXPECT_TRUE(Files::Exists(SavePath()));
    // The cloud stays silent, so the wait has to end by itself.
    EXPECT_TRUE(StepUntil(FrameLoop::IsQuitRequested, 4));
}

TEST_F(Shell, AnUnreachableCloudMakesNoNewPlayerUntilARetrySucceeds)
{
    StandIns::SetFault(StandIn::CloudSave, Fault::Fail);
    WaitToBeAt("login");
    SceneObject::FindOfType<LandScene>()->TouristBtn->Press();
    ASSERT_TRUE(StepUntil([] { return Says("Retry"); }));
    // The cloud may hold this player's save, so being unable to ask it is not the same as finding
    // none.
    EXPECT_FALSE(UserData::HasInstance());
    Errors.Take();

    // The cloud answers again before the retry is pressed. It has no save for this player, so the
    // retry leads to the opening.
    StandIns::SetFault(StandIn::CloudSave, Fault::None);
    PressFirstAnswer();
    WaitToBeAt("opening");
}

TEST_F(Shell, TheVersionCheckOnlyEverShowsAMessage)
{
    // The fault is set before the first frames are stepped, so the check at the start already runs
    // into it.
    StandIns::SetFault(StandIn::GameServer, Fault::Fail);
    ASSERT_TRUE(StepUntil([] { return Says("cannot be reached"); }));
    // Changed while the first message is still open, so the retry meets a server that refuses this
    // build.
    StandIns::SetFault(StandIn::GameServer, Fault::Refuse);
    PressFirstAnswer();
    ASSERT_TRUE(StepUntil([] { return Says("A fresher one"); }));
    PressFirstAnswer();
    ASSERT_TRUE(StepUntil([] { return Says("could not be found"); }));
    // Answering the message opens no link. All that follows is another message, and once that is
    // closed the login works as usual.
    EXPECT_TRUE(Host::OpenedLinks().empty());
    PressFirstAnswer();
    LogIn();
    EXPECT_EQ(Place(), "opening");
}

TEST_F(Shell, EachAccountHasItsOwnSave)
{
    SkipToBase();
    Player().PlayerName = "Mort";
    Restart();
    WaitToBeAt("login");
    const LandScene& screen = *SceneObject::FindOfType<LandScene>();
    EXPECT_THAT(screen.PlayerName->Text(), testing::EndsWith(" Mort"));
    // The buttons for choosing a login are hidden while the screen knows a player.
    EXPECT_FALSE(screen.LoginGroup->IsActive());

    screen.Logout->Press();
    // Logging out clears the name at once, before another account is chosen.
    EXPECT_EQ(screen.PlayerName->Text(), "");
    screen.SocialLoginBtn->Press();
    WaitToBeAt("opening");
    // The other account starts with no name, so nothing of the first player's save has reached it.
    EXPECT_EQ(Player().PlayerName, "");
}

TEST_F(Shell, ADamagedAccountStoreLogsInAgainAsThePlayerSavedLast)
{
    namespace fs = std::filesystem;
    SkipToBase();
    Player().PlayerName = "Mort";
    const std::string mort = Player().PlayerId;
    // Another player's id, of the same length as the real one.
    const std::string ann(mort.size(), 'a');
    // The debug console's guest logs in by the settings, not by the store.
    const std::string consoleGuest = "QuorvexAccount" + std::string(mort.size(), 'c');
    Game::Setting->SetString(SettingKey::TempAccount, consoleGuest);
    // These saves are copies of the same player and differ only in the id. All of them carry the
    // name Mort, so further down the id shows whose save was chosen, not the name.
    for (const std::string& other : {ann, consoleGuest}) {
        Player().PlayerId = other;
        ASSERT_TRUE(UserDataFile::Save(other, Player()));
    }
    // Puts the real id back, so that the session's own saves go to the right file again.
    Player().PlayerId = mort;
    // Saves of a newer build that were set aside name nobody, however lately they were changed.
    std::string newer = Files::Read(Game::Save->DirPath() + ann);
    newer[4] = 2;
    const std::string setAside[] = {mort + ".newer", "CloudSave" + ann + ".newer2"};
    for (const std::string& name : setAside)
        Files::WriteAtomically(Game::Save->DirPath() + name, newer);

    const fs::path store = StandIns::Folder() / "Accounts.json";
    // Moves the time of a file's last change by so many minutes from now; a negative number lies
    // in the past.
    const auto savedAt = [](const std::string& file, int minutes) {
        fs::last_write_time(Game::Save->DirPath() + file,
                            fs::file_time_type::clock::now() + std::chrono::minutes(minutes));
    };
    std::vector<std::string> damaged;
    for (const std::string& latest : {mort, ann}) {
        Restart();
        // First every file is set an hour back, then a few are moved forward. The saves set aside
        // are the newest, at one minute from now, then comes the console guest's, now, then the
        // expected player's, a minute ago. Going by time alone would pick one of the wrong ones.
        for (const auto& entry : fs::directory_iterator(Game::Save->DirPath()))
            savedAt(entry.path().filename(), -60);
        savedAt(latest, -1);
        savedAt(consoleGuest, 0);
        for (const std::string& name : setAside)
            savedAt(name, 1);
        const std::string whole = Files::Read(store);
        // Half of the file is no longer valid JSON. It is remembered, to be compared with the
        // backup at the end.
        damaged.push_back(whole.substr(0, whole.size() / 2));
        Files::WriteAtomically(store, damaged.back());

        WaitToBeAt("login");
        const LandScene& screen = *SceneObject::FindOfType<LandScene>();
        EXPECT_FALSE(screen.LoginGroup->IsActive()) << latest;
        EXPECT_THAT(screen.PlayerName->Text(), testing::EndsWith(" Mort"));
        LogIn();
        EXPECT_EQ(Player().PlayerId, latest);
        // One error each round, and it names the store's path.
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr(store.string())));
    }
    EXPECT_EQ(Files::Read(store.string() + ".damaged"), damaged[0]);
    EXPECT_EQ(Files::Read(store.string() + ".damaged2"), damaged[1]);

    // The store that was made again serves the next logins, also the guest's after a switch of account.
    Restart();
    WaitToBeAt("login");
    // After the logout the guest's login has to come from the store. The last round made it again
    // for ann, so it gives her id and no new one.
    SceneObject::FindOfType<LandScene>()->Logout->Press();
    LogIn();
    EXPECT_EQ(Player().PlayerId, ann);
}

TEST_F(Shell, AnAccountStoreThatCannotBeReadNowIsToldOfAndLeftAsItIs)
{
    SkipToBase();
    const std::string own = Player().PlayerId;
    Restart();
    WaitToBeAt("login");
    LandScene& screen = *SceneObject::FindOfType<LandScene>();
    const std::filesystem::path store = StandIns::Folder() / "Accounts.json";
    const std::string content = Files::Read(store);
    const auto isAsked = [] { return Says("account file cannot be read"); };
    // Goes through the different ways in which opening a file can fail; the game must treat them
    // alike.
    for (const FailingOpen& way : FailingOpens()) {
        // As the screen shows, and as a login finds it: neither logs in nor makes a new player.
        way.During(store, [&] {
            screen.Refresh();
            ASSERT_TRUE(StepUntil(isAsked));
            RetryAndTryToLogIn(screen, isAsked);
        });
        // An ASSERT that fails inside the lambda only leaves the lambda. This check ends the test
        // in that case.
        ASSERT_FALSE(HasFatalFailure()) << way.Error;
        EXPECT_TRUE(screen.LoginGroup->IsActive());
        // The refresh, the retry and the login have all run into the same failure, yet one box is
        // up, not three.
        EXPECT_EQ(SceneObject::FindAllOfType<TipDialog>().size(), 1u) << way.Error;
        EXPECT_EQ(Place(), "login");
        EXPECT_FALSE(UserData::HasInstance());
        // A store that cannot be read may be whole, so it is neither replaced nor set aside.
        EXPECT_EQ(Files::Read(store), content) << way.Error;
        Errors.Take();
        // Once it can be read, the retry shows the device's player.
        PressFirstAnswer();
        StepSeconds(1);
        EXPECT_FALSE(isAsked()) << way.Error;
        EXPECT_TRUE(IsShown(screen.Enter));
    }
    LogIn();
    EXPECT_EQ(Player().PlayerId, own);
}

// A store that parses but is not the store's is as damaged as one that does not parse.
TEST_F(Shell, AnAccountStoreOfAnyOtherShapeIsMadeAgainForThePlayerSavedLast)
{
    SkipToBase();
    Player().PlayerName = "Mort";
    const std::string own = Player().PlayerId;
    const std::filesystem::path store = StandIns::Folder() / "Accounts.json";
    // In turn: a misspelt outer key, a string where an object belongs, a number as the device's
    // id, an unknown key, a misspelt inner key, and a login that matches no account.
    const std::string shapes[] = {
        R"({"Stqte": {"Device": "a", "Provider": "", "LoggedIn": "a"}})",
        R"({"State": "x"})",
        R"({"State": {"Device": 5}})",
        R"({"Other": 1})",
        R"({"State": {"Devicd": "a", "Provider": "", "LoggedIn": ""}})",
        // Logged in with an account that the device does not have.
        R"({"State": {"Device": "a", "Provider": "", "LoggedIn": "b"}})",
    };
    for (const std::string& shape : shapes) {
        Restart();
        // Written after the restart, so the next login screen is the first to read it.
        Files::WriteAtomically(store, shape);
        WaitToBeAt("login");
        EXPECT_THAT(SceneObject::FindOfType<LandScene>()->PlayerName->Text(), testing::EndsWith(" Mort")) << shape;
        LogIn();
        EXPECT_EQ(Player().PlayerId, own) << shape;
        Errors.Take();
    }
    // Six damaged stores need six names, from .damaged to .damaged6. The first and the last are
    // compared, which shows that the numbering went on and replaced no earlier one.
    EXPECT_EQ(Files::Read(store.string() + ".damaged"), shapes[0]);
    EXPECT_EQ(Files::Read(store.string() + ".damaged6"), shapes[5]);
}

// Making the store again and setting the damaged one aside are two steps, and the process may die between them.
TEST_F(Shell, AKillWhileTheAccountStoreIsMadeAgainLeavesTheDamagedOneOrTheNew)
{
    SkipToBase();
    const std::string own = Player().PlayerId;
    const std::filesystem::path store = StandIns::Folder() / "Accounts.json";
    const std::filesystem::path draft = store.string() + ".tmp";
    Restart();
    // JSON that breaks off after the key.
    Files::WriteAtomically(store, "{\"State\": ");
    // A folder in the draft's place fails the new store's write, as if the process had died before it.
    std::filesystem::create_directory(draft);
    WaitToBeAt("login");
    // The error names the draft, so it was the write of the new store that failed.
    EXPECT_THAT(Errors.Take(), Contains(HasSubstr(draft.string())));
    // Clears the way, so that the next start can write its draft.
    std::filesystem::remove(draft);

    // The second start finds what the failed attempt left behind and must still show the same
    // player, not make a new one.
    Restart();
    WaitToBeAt("login");
    EXPECT_TRUE(IsShown(SceneObject::FindOfType<LandScene>()->Enter));
    LogIn();
    EXPECT_EQ(Player().PlayerId, own);
    Errors.Take();
}

// Nothing that stands in the store's place may leave the player without a way in and without a word.
TEST_F(Shell, AFolderInTheAccountStoresPlaceIsToldOfUntilItIsMovedAway)
{
    SkipToBase();
    const std::string own = Player().PlayerId;
    Restart();
    const std::filesystem::path store = StandIns::Folder() / "Accounts.json";
    // The file has to go first, since no folder can be made where a file lies.
    std::filesystem::remove(store);
    std::filesystem::create_directory(store);
    WaitToBeAt("login");
    LandScene& screen = *SceneObject::FindOfType<LandScene>();
    const auto isAsked = [] { return Says("Move it away"); };
    ASSERT_TRUE(StepUntil(isAsked));
    // Neither the retry nor a login may get past the folder as long as it is there, and both
    // together leave a single box.
    RetryAndTryToLogIn(screen, isAsked);
    EXPECT_EQ(SceneObject::FindAllOfType<TipDialog>().size(), 1u);
    EXPECT_FALSE(UserData::HasInstance());
    Errors.Take();

    // This removes a folder only if it is empty, so it also relies on the game having put nothing
    // inside.
    std::filesystem::remove(store);
    PressFirstAnswer();
    StepSeconds(1);
    EXPECT_FALSE(isAsked());
    EXPECT_TRUE(IsShown(screen.Enter));
    // With nothing at all in the store's place, the same player is found again.
    LogIn();
    EXPECT_EQ(Player().PlayerId, own);
}

TEST_F(Shell, SpendingIsNoSetbackForAQuestToEarn)
{
    SkipToBase();
    const auto quest = std::make_shared<CountQuest>();
    quest->CountQuestType = "MoneyEarn";
    quest->RequireCount = 100;
    Player().UserWorld.DailyQuest.Quests = {quest};
    // Earning 30 counts towards the quest, and spending 20 takes nothing off: the count stays at
    // 30 and does not fall to 10.
    Player().AddCurrency(CurrencyType::Money, 30);
    Player().Afford(CurrencyType::Money, 20);
    EXPECT_EQ(quest->Count, 30);
}

TEST_F(Shell, ANightAwayEarnsOneHourDespiteTheNewDaysQuests)
{
    SkipToBase();
    // The next session starts 20 hours later, which also brings the new day's quests.
    Restart(TimeSpan::FromHours(20));
    LogIn();
    const Handle<Dialog> offer = Game::CenterControl->OfflineDialog;
    ASSERT_TRUE(offer);
    // Read after the login, so what the start itself may have paid is not counted. The 20 hours
    // away bring 60, the pay for one hour.
    const double money = Amount(CurrencyType::Money);
    offer->Object().Require<OfflineRewardAdDialog>().Claim->OnClick();
    EXPECT_TRUE(StepUntil([&] { return Amount(CurrencyType::Money) == money + 60; }, 10));
}

TEST_F(Shell, OnlyMoreThanFiveMinutesInTheBackgroundEarnAnything)
{
    SkipToBase();
    // Exactly five minutes earn nothing, one second more does. The short absence has to come
    // first, as an offer opened by the longer one would still be there.
    for (const int seconds : {300, 301}) {
        FrameLoop::NotifyBackground(true);
        // The clock moves on between leaving and coming back, without any frames being run in the
        // meantime.
        Calendar::Advance(TimeSpan::FromSeconds(seconds));
        FrameLoop::NotifyFocus(true);
        StepFrames(3);
        EXPECT_EQ(static_cast<bool>(Game::CenterControl->OfflineDialog), seconds > 300);
    }
}

TEST_F(Shell, EveryPaidAbsenceIsReportedThoughTheOfferIsStillOpen)
{
    // Counts the offers in the analytics file, which holds one JSON object per line. A comparison
    // that holds adds 1.
    const auto offersShown = [] {
        int shown = 0;
        std::istringstream lines(Files::Read(LocalAnalytics::File()));
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line);
            shown += event["event"].AsString() == "tandrel_game_button_show" &&
                     event["parameters"]["ad_position"].AsString() == "养成_离线收益";
        }
        return shown;
    };
    SkipToBase();
    // Taken as the starting point, because reaching the base may have written such events already.
    const int before = offersShown();
    for (int absence = 1; absence <= 2; ++absence) {
        FrameLoop::NotifyBackground(true);
        Calendar::Advance(TimeSpan::FromMinutes(6));
        FrameLoop::NotifyFocus(true);
        StepFrames(3);
        // The second absence is reported too, though the first offer was never answered.
        EXPECT_EQ(offersShown() - before, absence);
    }
    // Two absences were reported, but they share one dialog.
    EXPECT_EQ(SceneObject::FindAllOfType<OfflineRewardAdDialog>().size(), 1u);
}

TEST_F(Shell, VideosAreOfferedAfterAMinuteInTheBaseAndOnceInABattle)
{
    SkipToBase();
    // After 55 seconds there is no offer yet; after 61 there is, and the next one is then due in
    // about 240.
    StepSeconds(55);
    EXPECT_FALSE(SceneObject::FindOfType<AdButton>());
    StepSeconds(6);
    EXPECT_TRUE(SceneObject::FindOfType<MaterialAdButton>());
    EXPECT_NEAR(Game::Scene->NextAdShowTime, 240, 0.1);

    SkipToLevel(GoalComponent::FirstLevelId);
    // The base's offer does not follow the player into a battle, which has one of its own.
    EXPECT_FALSE(SceneObject::FindOfType<MaterialAdButton>());
    EXPECT_EQ(SceneObject::FindAllOfType<CombatEnhancementAdButton>().size(), 1u);

    // The map after a battle offers the battle's button again; the next battle still shows one.
    Game::Goal->EndLevelAndGoToMap();
    // The second battle is entered by way of the map, so a button left over from there would make
    // the count 2.
    WaitToBeAt("map");
    StepSeconds(1);
    SkipToLevel(GoalComponent::FirstLevelId);
    StepSeconds(1);
    EXPECT_EQ(SceneObject::FindAllOfType<CombatEnhancementAdButton>().size(), 1u);
}

TEST_F(Shell, DoubledBloodLastsUntilItsBattleIsDecided)
{
    SkipToLevel(GoalComponent::FirstLevelId);
    // Stops the steady growth, so that a gain comes from the pushed amount alone.
    Player().BloodIncreasePerSecond = 0;
    // Empties the currency, pushes an amount into the battle's writer and lets a frame apply it.
    // With the ratio at 2, a push of 3 arrives as 6.
    const auto gainOf = [](float amount) {
        Player().SetCurrencyValue(CurrencyType::Blood, 0);
        BattleWorld().System<UserDataModifySystem>().GetCurrencyTypeParallelWriter(CurrencyType::Blood).Push(amount);
        StepFrames();
        return Amount(CurrencyType::Blood);
    };
    const Handle<SceneObject> mark = Game::MainHUD()->CurrencyUis[1]->DoubleReward;
    UserDataModifySystem::BloodRatio = 2;
    Game::MainHUD()->CurrencyUis[1]->SetDoubleRewardActive(true);
    EXPECT_EQ(gainOf(3), 6);
    ASSERT_TRUE(mark->IsActiveSelf());

    // Losing the battle is enough: it hides the mark and sets the ratio back, so 3 arrives as 3
    // again.
    Game::Goal->BattleFailed("");
    StepSeconds(1);
    EXPECT_FALSE(mark->IsActiveSelf());
    EXPECT_EQ(gainOf(3), 3);
}

TEST_F(Shell, EnergyGrowsOnlyInABattleAndNothingGrowsInAPause)
{
    SkipToBase();
    // Sets both rates to 10 and both amounts to 0 on each call, so the three measurements do not
    // build on one another. They are rounded, because growth adds up in fractions; a second of
    // frames comes to 11 here.
    const auto gainsInASecond = [] {
        Player().BloodIncreasePerSecond = Player().EnergyIncreasePerSecond = 10;
        Player().SetCurrencyValue(CurrencyType::Blood, 0);
        Player().SetCurrencyValue(CurrencyType::Energy, 0);
        StepSeconds(1);
        return std::pair(std::lround(Amount(CurrencyType::Blood)), std::lround(Amount(CurrencyType::Energy)));
    };
    EXPECT_EQ(gainsInASecond(), std::pair(11L, 0L));
    // Sets just the flag of a started battle, while the player stays in the base. That alone makes
    // the energy grow as the blood does.
    CenterControlComponent::IsLevelStart = true;
    EXPECT_EQ(gainsInASecond(), std::pair(11L, 11L));
    // The pause outweighs the flag, which is still set: both stand still.
    TimeSystem::Pause();
    EXPECT_EQ(gainsInASecond(), std::pair(0L, 0L));
}

TEST_F(Shell, TheDebugSpriteIsAnEmptyOneUnderTheControllerAtARandomPlaceAndSize)
{
    SceneObject& controller = Game::CenterControl->Object();
    // The number of children is also the index that the next child will get, so the two new ones
    // are found at before and before + 1.
    const int before = controller.ChildCount();
    Game::CenterControl->Debug();
    Game::CenterControl->Debug();
    ASSERT_EQ(controller.ChildCount(), before + 2);
    const SceneObject& first = controller.Child(before);
    const SceneObject& second = controller.Child(before + 1);
    EXPECT_FALSE(first.Require<SceneSprite>().Sprite || second.Require<SceneSprite>().Sprite);
    // The two are compared with each other, since random values leave nothing fixed to expect.
    EXPECT_NE(first.LocalPosition(), second.LocalPosition());
    EXPECT_NE(first.LocalScale(), second.LocalScale());
}

} // namespace
