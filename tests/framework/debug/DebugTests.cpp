/*
 * Runs the debug component as a player's build, as a test build and with the fixture's default
 * settings, and follows log entries from the logger to wherever they end up. Entries go to the log
 * file, to an upload form, to a mail or to the rows of the on-screen console. The tests share the
 * running game of the fixture. Work that spans frames, such as an upload or a console redraw,
 * moves on only when a test steps frames.
 */
#include "engine/core/Files.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/Log.h"
#include "framework/debug/Console.h"
#include "framework/debug/DebugComponent.h"
#include "framework/debug/LogServer.h"
#include "framework/support/FrameworkTest.h"
#include "framework/support/MailServer.h"
#include "support/TestScreen.h"

#include <thread>

using namespace QuorvexFramework;
using namespace Testing;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace {

// Stands in for the real upload target. It is a component so that the services can host it, and it
// keeps the form it was given for the test to inspect.
struct RecordingServer : Component, LogServer {
    HttpForm Form;

    Routine UploadLog(HttpForm form, Callback<> uploadSuccess, Callback<>) override
    {
        // Success is reported a frame later, after UploadLog has returned, so a caller has to step
        // frames before it can expect the callback.
        co_await NextFrame();
        Form = std::move(form);
        uploadSuccess();
    }
};

class Debugger : public FrameworkTest {
protected:
    Debugger() : FrameworkTest("Framework/Root") {}

    void RestartAs(bool isTestBuild)
    {
        // The flag has to be set before the restart, so that the components start up under the new
        // kind of build.
        BuildConfiguration::Instance().BuildForTest = isTestBuild;
        Restart();
        StepFrames();
    }

    void LogAnError()
    {
        Log::Error("The horde is stuck");
        // The error is expected, so it is taken out of the collected errors and does not count
        // against the test.
        Errors.Take();
    }

    static DebugComponent& Debug() { return Service<DebugComponent>(); }

    const std::filesystem::path SaveFolder = Folder / "Persistent/Save";
};

} // namespace

TEST_F(Debugger, APlayersBuildShowsNothingButKeepsTheNewestLog)
{
    RestartAs(false);
    EXPECT_FALSE(Debug().Console->Object().IsActive());
    Log::Warning("oldest");
    std::jthread([] { Log::Error("not the main thread"); }).join();
    EXPECT_FALSE(Debug().HasLog());
    LogAnError();
    // Counting from 1 leaves room for the error: it and MostEntries - 1 fillers make exactly
    // MostEntries. The two earlier entries are pushed out, and the error becomes the first line of
    // the file.
    for (size_t i = 1; i < DebugComponent::MostEntries; ++i)
        Log::Info("filler");
    Debug().SaveLog();
    EXPECT_THAT(Files::Read(SaveFolder / "Log.txt"),
                testing::StartsWith("2024-05-15 12:00:00 Error The horde is stuck"));
    EXPECT_TRUE(Debug().Console->LogItems.empty());

    Restart();
    EXPECT_TRUE(Debug().HasLog());
    Debug().ClearLog();
    Restart();
    EXPECT_FALSE(Debug().HasLog());
}

TEST_F(Debugger, FeedbackIsUploadedWithTheFilesThatExist)
{
    const auto& server = Services->Add<RecordingServer>();
    const std::string feedback = "僵尸/walk through the walls of houses";
    LogAnError();
    Debug().SaveLog();
    bool isUploaded = false;
    Debug().UploadLog("player", feedback, {Forever, [&] { isUploaded = true; }});
    // RecordingServer answers after a frame, so isUploaded is still false until frames are
    // stepped.
    StepFrames();
    EXPECT_TRUE(isUploaded);
    // The Feedback field loses the slash and is cut to 20 characters: the two Chinese ones count
    // as one each, followed by 18 Latin letters and spaces. Message.txt carries the text whole.
    EXPECT_THAT(server.Form, ElementsAre(FieldsAre("Player", "player", ""),
                                         FieldsAre("VersionCode", BuildConfiguration::Instance().VersionCode(), ""),
                                         FieldsAre("Feedback", "僵尸walk through the w", ""),
                                         FieldsAre("Log.txt", HasSubstr("stuck"), "Log.txt"),
                                         FieldsAre("Message.txt", feedback, "Message.txt")));
}

TEST_F(Debugger, MailsTheLogWithTheFoldersThatExist)
{
    MailServer server;
    // Puts a file into BackUp so that the folder exists and turns up in the mail as BackUp.zip.
    Files::WriteAtomically(SaveFolder / "BackUp/old", "save");
    LogAnError();
    Debug().SaveLog();
    Debug().SendLog("title");
    ASSERT_TRUE(StepUntilAnswered([&] { return Services->Find("Overlay/Toast"); }));
    const Json mail = server.NextMail();
    EXPECT_EQ(mail["Subject"].AsString(), "Quorvex/Log title");
    EXPECT_THAT(mail["Attachments"].Members(),
                ElementsAre(FieldsAre("BackUp.zip", testing::_), FieldsAre("Log.txt", testing::_)));
}

TEST_F(Debugger, ConsoleListsTheLogAndSelectsOneEntry)
{
    TestScreen screen({540, 960});
    RestartAs(true);
    Console& console = *Debug().Console;
    // Drops what the restart logged, so that the three entries below get the indexes 0, 1 and 2.
    console.LogItems.clear();
    Log::Debug("存档长度:{0}", 2048);
    // Pads an empty text to 25,000 three-byte characters, which the details view has to split over
    // three children.
    Log::Warning(fmt::format("{:僵>25000}", ""));
    LogAnError();
    EXPECT_EQ(Debug().ExecutionStatus->GetColor().R, 1);
    Debug().Object().At("Canvas/Open").Require<Button>().Press();
    // Opening the console resets the status colour that the error had set.
    EXPECT_EQ(Debug().ExecutionStatus->GetColor().R, 0);
    StepFrames(2);

    const SceneObject& details = console.StackTraceScrollRect->Content->Object();
    console.LogScrollView->CellAt(1)->Object().Require<Button>().Press();
    EXPECT_EQ(details.ChildCount(), 3);
    console.LogScrollView->CellAt(2)->Object().Require<Button>().Press();
    StepFrames(2);
    screen.SaveIfWanted("ConsoleLog");
    EXPECT_EQ(details.Child(0).Require<Label>().Text(), "The horde is stuck\r\n");
    // Selecting row 2 has to deselect row 1, since one entry is shown at a time.
    EXPECT_TRUE(console.LogItems[2]->IsSelect && !console.LogItems[1]->IsSelect);
    console.Close->Press();
    EXPECT_FALSE(console.Object().Require<Canvas>().IsEnabled());
}

TEST_F(Debugger, ConsoleOffersButtonsAndTheGamesSpeed)
{
    TestScreen screen({540, 960});
    RestartAs(true);
    Console& console = *Debug().Console;
    int presses = 0;
    Debug().AddDebugButton("Add 1000 brains", {Forever, [&] { ++presses; }});
    console.SetActive(true);
    console.NavigationScrollRect->Object().GetAllInChildren<Toggle>().at(1)->SetOn(true);
    console.TimeScaleSlider->SetValue(3);
    StepFrames(2);
    screen.SaveIfWanted("ConsoleSettings");
    EXPECT_EQ(console.TimeScaleLabel->Text(), "3.0");

    // The added button comes last in the list. The first one belongs to the console and brings the
    // speed from 3.0 to 1.1, without touching the added callback.
    const std::vector<Button*> buttons = console.SettingScrollRect->Object().GetAllInChildren<Button>();
    buttons.front()->Press();
    buttons.back()->Press();
    EXPECT_EQ(console.TimeScaleLabel->Text(), "1.1");
    EXPECT_EQ(presses, 1);
}
