#pragma once

#include "engine/core/Files.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/save/SaveComponent.h"
#include "game/support/PlayerTest.h"
#include "online/QuorvexCloudSave.h"
#include "online/ServerComponent.h"
#include "player/UserDataFile.h"
#include "support/AfterEachTest.h"
#include "support/Loopback.h"

namespace Testing {

using namespace Gloamrun;

// A player "ann" with a save on disk, and ways to wait for what the outside services answer.
class OnlineTest : public PlayerTest {
protected:
    OnlineTest()
    {
        Player().PlayerId = "ann";
        Player().PlayerName = "Ann";
        UserDataFile::Save("ann", Player());
    }
    ~OnlineTest() override { BuildConfiguration::Instance().Services = m_Services; }

    static Json& Settings(std::string_view service) { return BuildConfiguration::Instance().Services.Edit(service); }
    static std::string SavePath(const std::string& name = "ann") { return Game::Save->DirPath() + name; }

    static HttpResponse Await(const PendingRequest& request)
    {
        EXPECT_TRUE(StepUntilAnswered([&] { return request.IsDone(); }));
        return request.await_resume();
    }

    // A callback that notes its name in `Heard`.
    template <class... Args>
    Callback<Args...> Note(std::string name)
    {
        return {ThisTest(), [this, name, thread = std::this_thread::get_id()] {
                    EXPECT_EQ(std::this_thread::get_id(), thread);
                    Heard += name;
                }};
    }

    // All that is noted up to a few frames after the first note.
    std::string Outcome()
    {
        EXPECT_TRUE(StepUntilAnswered([this] { return !Heard.empty(); }));
        StepFrames(3);
        return std::exchange(Heard, {});
    }

    std::string Upload(QuorvexCloudSave& cloud, const std::string& account = "ann", const std::string& file = "ann")
    {
        cloud.CloudSaveUpload(account, SavePath(file), {Note("uploaded"), Note("failed")});
        return Outcome();
    }

    std::string Delete(QuorvexCloudSave& cloud)
    {
        cloud.CloudSaveDelete("ann", {Note("deleted"), Note("failed")});
        return Outcome();
    }

    // The name in the cloud save, "none" or "failed".
    std::string Search(QuorvexCloudSave& cloud, const std::string& account = "ann")
    {
        const auto found = [this](std::shared_ptr<UserData> save) { Heard += save ? save->PlayerName : "none"; };
        cloud.CheckCloudSaveData(account, {Forever, found}, Note("failed"));
        return Outcome();
    }

    std::string Heard;

private:
    // The settings that a test changes last only as long as the test.
    const Json m_Services = BuildConfiguration::Instance().Services;
};

} // namespace Testing
