// The real clients against real sockets on loopback.

#include "engine/host/Calendar.h"
#include "engine/host/Host.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/CenterControlComponent.h"
#include "game/support/GameTest.h"
#include "online/InAppPurchasingComponent.h"
#include "online/NetworkClock.h"
#include "online/OnlineTest.h"
#include "online/Web.h"
#include "online/local/LocalWeb.h"
#include "online/local/StandIn.h"
#include "support/ChildProcess.h"
#include "support/Serving.h"

#include <pwd.h>

using namespace Testing;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Wire = OnlineTest;

void ServeStandIns(httplib::Server& server, const std::string& scheme = "http")
{
    const auto serve = [scheme](const Request& received, Response& response) {
        // Puts together the full address that the client asked for. The received request does not
        // hold the scheme, so the caller has to name it.
        HttpRequest request{.Url = scheme + "://" + received.get_header_value("Host") + received.path,
                            .Body = received.body};
        if (received.method != "GET")
            request.Method = received.method == "PUT" ? HttpMethod::Put : HttpMethod::Post;
        // Query and form values both arrive in params. The parts of a multipart body come
        // separately, in files, and keep their file names.
        for (const auto& [name, value] : received.params)
            request.Form.push_back({name, value});
        for (const auto& [name, part] : received.files)
            request.Form.push_back({name, part.content, part.filename});
        const HttpResponse answer = LocalWeb::Handle(request);
        response.status = answer.Status;
        response.body = answer.Body;
        response.headers.insert(answer.Headers.begin(), answer.Headers.end());
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
}

// The handler keeps its own copy of the body, so temporary text can be passed in. It sets no
// status, and httplib then sends 200.
httplib::Server::Handler Answering(std::string body)
{
    return [body](const Request&, Response& response) { response.body = body; };
}

// Builds the 48 bytes of a time answer: the two given bytes, zeros up to offset 40, and then the
// timestamp with its highest byte first, as the protocol sends numbers.
std::string TimePacket(char header, char stratum, uint64_t timestamp)
{
    std::string packet{header, stratum};
    packet.resize(40);
    for (int shift = 56; shift >= 0; shift -= 8)
        packet += static_cast<char>(timestamp >> shift);
    return packet;
}

} // namespace

TEST_F(Wire, FormsFeedbackAndSavesReachAServerOnLoopback)
{
    httplib::Server server;
    ServeStandIns(server);
    const Serving serving(server);
    // With an empty host the address is ":" and the port, and dropping the first character leaves
    // the port alone.
    const std::string port = serving.Url("", "").substr(1);
    Settings("Server") = Json::Object{{"UseLocalHost", true}, {"Port", port}, {"LogPort", port}};
    Settings("CloudSave") = Json::Object{{"UploadKey", "up"}, {"DownloadKey", "down"}, {"DeleteKey", "away"}};
    EXPECT_EQ(Game::Server->Url(), serving.Url(""));
    // "&" and "=" separate the fields of a form and the last character takes several bytes, so the
    // text comes back whole only if it is escaped and read back correctly.
    EXPECT_EQ(Await(Game::Server->Post("validate", {{"string", "a&b=僵"}})).Body, "a&b=僵");

    // The length is given because the text begins with a zero byte. A line end followed by "--" is
    // also how a multipart boundary starts, so the content must not be taken for one.
    const std::string binary("\0\xFF\r\n--", 6);
    // The last part's file name points out of the feedback folder. Followed as a path it would
    // create "Evil" one level up, which is looked for below.
    const HttpForm feedback{{"Player", "ann"}, {"Log", binary, "Log.txt"}, {"Evil", "x", "../Evil"}};
    StartRoutine(Forever, Game::Server->UploadLog(feedback, Note("sent")));
    EXPECT_EQ(Outcome(), "sent");
    EXPECT_EQ(Files::Read(StandIns::Folder() / "Feedback/Log.txt"), binary);
    EXPECT_FALSE(Files::Exists(StandIns::Folder() / "Evil"));

    // This address ends in a slash and other tests pass one without, so the client has to join
    // paths to both.
    QuorvexCloudSave cloud(serving.Url("/"), "Gloamrun");
    EXPECT_EQ(Search(cloud), "none");
    EXPECT_EQ(Upload(cloud), "uploaded");
    EXPECT_EQ(Search(cloud), "Ann");
    EXPECT_EQ(Files::Read(SavePath("CloudSaveann")), Files::Read(SavePath()));
    EXPECT_EQ(Delete(cloud), "deleted");
    // Deleting what is no longer there is reported as a failure, not as a second success.
    EXPECT_EQ(Delete(cloud), "failed");
    EXPECT_EQ(Search(cloud), "Ann") << "the local copy comes first";
}

TEST_F(Wire, AnAddressWithoutSchemeIsHttpsAndItsCertificateMustBeTrusted)
{
    const LoopbackCertificate certificate;
    httplib::SSLServer server(certificate.File().c_str(), certificate.KeyFile().c_str());
    ServeStandIns(server, "https");
    const Serving serving(server);
    // Host and port without a scheme, which the clients have to read as https.
    const std::string address = serving.Url("", "127.0.0.1");
    Settings("Server").Set("Domain", address);
    QuorvexCloudSave cloud(address, "Gloamrun");

    // The certificate is not among the known authorities yet, so both clients have to give up, and
    // the error has to name the cause.
    EXPECT_THAT(Await(Game::Server->Get("getLeaderBoardType")).Error, HasSubstr("certificate"));
    EXPECT_EQ(Upload(cloud), "failed");
    // The cloud client was built before this line and still succeeds after it, so the setting is
    // read for each request.
    Settings("Network").Set("AuthoritiesFile", certificate.File());
    EXPECT_EQ(Upload(cloud), "uploaded");
    // From an https service no address with plain http may be followed, or the save would travel
    // unencrypted.
    EXPECT_FALSE(Web::MayFollow(Web::BaseAddress(address), "http://storage.example/save"));
}

// Each address stands for one way in which a service can go wrong. Outcome() steps on after the
// first note, so a failure reported twice would read "failedfailed".
TEST_F(Wire, EveryFaultEndsInOneFailureAndLeavesTheSaveAlone)
{
    httplib::Server server;
    const Serving serving(server);
    // Agrees to the request and names the address for the second step, so a fault can be placed in
    // the transfer itself.
    const auto agreeing = [](const std::string& url) { return Answering(R"({"code":"1","signurl":")" + url + "\"}"); };
    // Announces 100 bytes, sends one and breaks off, so the client has to notice that the body is
    // incomplete.
    const auto cutOff = [](const Request&, Response& response) {
        response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("{", 1);
            return false;
        });
    };
    server.Post("/cut/.*", cutOff).Get("/cut/.*", cutOff).Put("/cut/.*", cutOff);
    server.Post("/500/.*", [](const Request&, Response& response) { response.status = 500; });
    server.Post("/garbage/.*", Answering("\xFF<html>"));
    server.Post("/types/.*", Answering(R"({"code":[1],"signurl":7,"msg":1,"content":{}})"));
    // Valid JSON, padded past the size limit. Its code 10 stands for "no save", so a client that
    // ignored the limit would answer "none" and not "failed".
    server.Post("/huge/.*", Answering(R"({"code":10})" + std::string(HttpRequest{}.SizeLimit, ' ')));
    server.Post("/unsigned/.*", Answering(R"({"code":2})"));
    server.Post("/markup/.*", Answering(R"({"code":"99999999999999999999","signurl":"<b>x</b>",)"
                                        R"("msg":"<color=red>x</color>","content":"<size=999>"})"));
    // Points at the player's own save on disk. A client that opened file addresses would find a
    // good save there and report it.
    server.Post("/file/.*", agreeing("file://" + SavePath()));
    server.Post("/storage/.*", agreeing(serving.Url("/cut/secret")));
    const SilentPeer silent(SOCK_STREAM);

    // The first peer is a temporary and is gone after this statement, so nothing listens on its
    // port and the connection is refused. The one named silent stays and accepts without
    // answering.
    std::vector<std::string> addresses{SilentPeer(SOCK_STREAM).Url(), silent.Url()};
    for (const char* path :
         {"/cut", "/500", "/garbage", "/types", "/huge", "/unsigned", "/markup", "/file", "/storage"})
        addresses.push_back(serving.Url(path));
    const std::string save = Files::Read(SavePath());
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        // Only the silent peer needs the short limit. The others get a minute, so that their
        // failures come from the fault and not from a slow machine.
        Settings("Network").Set("TimeoutSeconds", address == silent.Url() ? 0.05 : 60);
        QuorvexCloudSave cloud(address, "Gloamrun");
        EXPECT_EQ(Upload(cloud), "failed");
        EXPECT_EQ(Search(cloud), "failed");
        // The address for the transfer is a signed one that gives access to the save, so its path
        // must not show up in the log.
        EXPECT_THAT(Errors.Take(), testing::Each(testing::Not(HasSubstr("secret"))));

        Settings("GiftCodes").Set("Url", address);
        const RoutineId gift =
            StartRoutine(Forever, InAppPurchasingComponent::QueryLPMessage(
                                      "ABCDEFGH", Note<int, const std::string&, const std::string&>("gift")));
        // The callback is not called for such answers, so the end of the routine is the only sign
        // that the query is over.
        EXPECT_TRUE(StepUntilAnswered([&] { return !gift.IsRunning(); }));
        EXPECT_EQ(Heard, "");
    }
    EXPECT_EQ(Files::Read(SavePath()), save);
    EXPECT_FALSE(Files::Exists(SavePath("CloudSaveann")));
}

// Before it uploads, the client looks at the save in the cloud and at its copy of the last upload.
// It may send its own only if neither has a newer main version and the cloud's could be looked at.
TEST_F(Wire, AnUploadGoesOverNoSaveOfANewerBuildNorOverOneThatItCannotLookAt)
{
    httplib::Server server;
    const Serving serving(server);
    const std::string agreed = R"({"code":"1","signurl":")" + serving.Url("/storage") + "\"}";
    std::mutex guard;
    // The save in the cloud. Without a value there is none, and the load request is answered with
    // code 10.
    std::optional<std::string> held;
    std::string loadAnswer;
    int getStatus = 200;
    int puts = 0;
    server.Post("/cloudload", [&](const Request&, Response& response) {
        const std::scoped_lock lock(guard);
        // A fixed answer goes before everything else, which lets a case refuse the request
        // although a save is there.
        response.body = !loadAnswer.empty() ? loadAnswer : held ? agreed : R"({"code":"10"})";
    });
    server.Post("/cloudsave", Answering(agreed));
    server.Get("/storage", [&](const Request&, Response& response) {
        const std::scoped_lock lock(guard);
        response.status = getStatus;
        response.body = held.value_or("");
    });
    server.Put("/storage", [&](const Request& request, Response&) {
        const std::scoped_lock lock(guard);
        // Counts the writes, so that a save written twice, or written and then put back, does not
        // pass unnoticed.
        ++puts;
        held = request.body;
    });

    const std::string own = Files::Read(SavePath());
    // Gives a copy of the player's save with one byte changed. Byte 4 holds the main version and
    // byte 8 the sub version, so the files below differ from a good one in the version alone.
    const auto withByte = [&own](size_t at, int value) {
        std::string file = own;
        file[at] = static_cast<char>(value);
        return file;
    };
    const std::string newerMain = withByte(4, SaveComponent::SaveFileMainVersion + 1);
    const std::string newerSub = withByte(8, SaveComponent::SaveFileSubVersion + 1);
    // Only a newer main version is told of: the player can do nothing about a cloud that does not answer.
    const struct {
        const char* Case;
        std::optional<std::string> Held;
        std::string LoadAnswer;
        int GetStatus;
        // The local copy of the last upload. Without a value the case starts with none.
        std::optional<std::string> Copy;
        // What Upload() returns. "newer failed" means that OnRefusedOverNewer ran first and the
        // usual failure after it.
        const char* Outcome;
    } cases[] = {
        {"nothing", std::nullopt, "", 200, std::nullopt, "uploaded"},
        {"this build's save", own, "", 200, own, "uploaded"},
        {"a save that does not load", "rubbish", "", 200, std::nullopt, "uploaded"},
        {"a save of a newer main version", newerMain, "", 200, std::nullopt, "newer failed"},
        {"a save of a newer sub version", newerSub, "", 200, own, "uploaded"},
        {"a save that the copy of the last upload says is newer", own, "", 200, newerMain, "newer failed"},
        {"a copy of the last upload of a newer sub version", own, "", 200, newerSub, "uploaded"},
        {"what a refused request cannot tell", own, R"({"code":"2"})", 200, own, "failed"},
        {"what a failed download cannot tell", own, "", 500, own, "failed"},
    };
    QuorvexCloudSave cloud(serving.Url(""), "Gloamrun");
    cloud.OnRefusedOverNewer = Note("newer ");
    for (const auto& [name, before, answer, status, copy, outcome] : cases) {
        SCOPED_TRACE(name);
        {
            // The lock ends with this block. The handlers take the same mutex, so holding it
            // during the upload would keep the server from answering.
            const std::scoped_lock lock(guard);
            std::tie(held, loadAnswer, getStatus, puts) = std::tuple(before, answer, status, 0);
        }
        // A copy left by the case before would take part in the decision, so each case starts by
        // removing it.
        std::filesystem::remove(SavePath("CloudSaveann"));
        if (copy)
            Files::WriteAtomically(SavePath("CloudSaveann"), *copy);
        EXPECT_EQ(Upload(cloud), outcome);
        Errors.Take();
        // The comparison goes through a string_view because two char pointers would compare
        // addresses and not text.
        const bool isUploaded = outcome == std::string_view("uploaded");
        const std::scoped_lock lock(guard);
        EXPECT_EQ(puts, isUploaded ? 1 : 0);
        // After an upload the cloud holds exactly the player's file, and after a refusal exactly
        // what it held before.
        EXPECT_TRUE(held == (isUploaded ? own : before)) << "the cloud's save changed";
    }
}

TEST_F(Wire, QuittingWaitsForNoSilentServer)
{
    // In this style the child process starts the program anew and does not just fork it, which
    // matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quitMidRequest = [this] {
        const SilentPeer web(SOCK_STREAM);
        const SilentPeer time(SOCK_DGRAM);
        // Asking them all would take five minutes.
        Settings("Time").Set("ForeignHosts", Json::Array(100, fmt::format("127.0.0.1:{}", time.Port)));
        Settings("Network").Set("TimeoutSeconds", 1000);
        Game::Server->Launcher();
        QuorvexCloudSave cloud(web.Url(), "Gloamrun");
        cloud.CloudSaveUpload("ann", SavePath(), {Note("uploaded"), Note("failed")});
        // These two calls wait until the upload has connected and the time query has arrived, so
        // the shutdown really falls into the middle of both.
        accept(web.Socket, nullptr, nullptr);
        recv(time.Socket, nullptr, 0, 0);
        // If the shutdown hangs, the alarm kills the process after 30 seconds, and the test fails
        // because that is no exit with code 0.
        alarm(30);
        FrameLoop::ShutDown();
        // std::exit does not run the destructors of the fixture or of this function's locals, so
        // the folder is removed by hand.
        std::filesystem::remove_all(Folder / "");
        // A request that is cut off by quitting must neither call back nor log an error.
        std::exit(Heard.empty() && Errors.Take().empty() ? 0 : 1);
    };
    EXPECT_EXIT(quitMidRequest(), testing::ExitedWithCode(0), "");
}

TEST_F(Wire, TimeComesFromTheFirstHostThatAnswers)
{
    // Takes a free port from a peer that closes again at once, so that the time server can bind
    // it.
    const int port = SilentPeer(SOCK_DGRAM).Port;
    // -x leaves the system's clock alone.
    ChildProcess timeServer({"/usr/sbin/chronyd", "-d", "-x", "-U", "-u", getpwuid(getuid())->pw_name,
                             fmt::format("port {}", port), "bindaddress 127.0.0.1", "allow 127.0.0.1",
                             "local stratum 8", "cmdport 0", "bindcmdaddress /",
                             "pidfile " + (Folder / "pid").string()});
    // The first host has a port that is no number and fails, so the time can only come from the
    // second list.
    Settings("Time") = Json::Object{{"ForeignHosts", Json::Array{"127.0.0.1:no-port"}},
                                    {"DomesticHosts", Json::Array{fmt::format("127.0.0.1:{}", port)}}};
    const TimeSpan zone = TimeSpan::FromHours(8);
    // The device's clock is set far from the real time, so an answer taken from it cannot pass for
    // the server's.
    Calendar::Set({2001, 1, 1}, zone);
    EXPECT_EQ(Game::Server->NetworkTime(), DateTime{});
    EXPECT_EQ(Game::Server->UnTrustNow(), DateTime(2001, 1, 1));

    // The server's time is in UTC, and the network time is expected in the zone of the calendar,
    // eight hours ahead.
    const auto systemNow = [&] { return DateTime::UnixEpoch().AddSeconds(static_cast<double>(time(nullptr))) + zone; };
    const DateTime before = systemNow().AddSeconds(-1);
    // The server takes a moment to come up.
    ASSERT_TRUE(StepUntilAnswered([] {
        // Looked at before focus is reported again, because that makes the time unknown and starts
        // a new query.
        if (Game::Server->HasSynchronizeWebTime())
            return true;
        FrameLoop::NotifyFocus(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return false;
    }));
    // time() cuts off the fraction of a second, so the bounds are a little wider than the moments
    // they are taken from.
    EXPECT_GT(Game::Server->NetworkTime(), before);
    EXPECT_LT(Game::Server->NetworkTime(), systemNow().AddSeconds(2));
    FrameLoop::ShutDown();
    EXPECT_THAT(Errors.Take(), testing::Contains(HasSubstr("访问NTP服务器失败127.0.0.1:no-port")));
}

TEST(NetworkClock, TrustsOnlyAServersAnswerThatHoldsATime)
{
    // The lowest three bits are the mode, and 4 marks a server's answer. The 0x1B below has mode
    // 3, a client's request, and is refused.
    constexpr char server = 0x1C;
    // The upper 32 bits count seconds since 1900 and the lower ones are the fraction. 0x8000'0000
    // is half a second, so 500 ms, and 0xFFFF'FFFF is cut to 999 ms and not rounded up to the next
    // second.
    constexpr uint64_t newYear = uint64_t{3'913'056'000} << 32;
    // The refused packets are one byte short, not from a server, of stratum 0 or 16, or without a
    // time. Strata 1 and 15 are the ends of the accepted range.
    const std::pair<std::string, std::optional<DateTime>> cases[] = {
        {TimePacket(server, 1, newYear + 0x8000'0000), DateTime(2024, 1, 1, 0, 0, 0, 500)},
        {TimePacket(server, 15, newYear + 0xFFFF'FFFF), DateTime(2024, 1, 1, 0, 0, 0, 999)},
        {TimePacket(server, 1, newYear).substr(0, 47), std::nullopt},
        {TimePacket(0x1B, 1, newYear), std::nullopt},
        {TimePacket(server, 0, newYear), std::nullopt},
        {TimePacket(server, 16, newYear), std::nullopt},
        {TimePacket(server, 1, 0), std::nullopt},
    };
    for (const auto& [packet, time] : cases)
        EXPECT_EQ(NetworkClock::ReadAnswer(packet), time);
}

TEST_F(Wire, OtherGamesAreListedButOnlyWebAddressesAreOpenedOrFetched)
{
    ASSERT_TRUE(Picture({40, 30}).SavePng(Folder / "icon.png"));
    httplib::Server server;
    const Serving serving(server);
    server.Get("/icon", Answering(Files::Read(Folder / "icon.png")));
    server.Post("/quorvexgames", Answering(fmt::format(R"({{"code":200,"msg":[
        {{"Game":"Good","DownloadURL":"https://games.example/","GameIcon":"{}"}},
        {{"Game":"Bad","DownloadURL":"file:///bin/sh","GameIcon":"file:///etc/hosts"}}]}})",
                                                       serving.Url("/icon"))));
    Settings("Recommend").Set("Url", serving.Url(""));
    // The list of opened links may already hold some from before, so only those after this count
    // are compared.
    const size_t opened = Host::OpenedLinks().size();

    const SceneObject& entries = *Instantiate("Online/Recommend")->FindDescendant("Items");
    ASSERT_TRUE(StepUntilAnswered([&] {
        // Waits for both entries and for the first icon at its own size of 40 by 30, which shows
        // that the picture was fetched and not just its frame set up.
        return entries.ChildCount() == 2 && entries.Child(0).At("Icon").Require<Image>().NativeSize() == Vec2(40, 30);
    }));
    // Both buttons are pressed, since the bad game is listed like the good one and its address has
    // to be turned down on the press.
    for (SceneObject* entry : entries.Children())
        entry->Require<Button>().Press();
    EXPECT_THAT(std::vector(Host::OpenedLinks().begin() + opened, Host::OpenedLinks().end()),
                ElementsAre("https://games.example/"));
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("not an http"), HasSubstr("no web address")));
}

// Needs no player with a save, so it builds on GameTest, and therefore has to keep and put back
// the service settings by itself.
struct Updating : GameTest {
    ~Updating() override { BuildConfiguration::Instance().Services = m_Services; }
    const Json m_Services = BuildConfiguration::Instance().Services;
};

TEST_F(Updating, AnUpdateLinkOpensOnlyAsAWebAddress)
{
    const std::vector<std::string> links{"https://store.example/gloamrun\n", "market://details?id=gloamrun",
                                         "file:///bin/sh", ""};
    // Counted up by the server's thread and read by the test's, so it has to be atomic. It also
    // picks the link for each request.
    std::atomic<size_t> asked = 0;
    httplib::Server server;
    server.Post("/getUpdateUrl", [&](const Request&, Response& response) { response.body = links.at(asked++); });
    const Serving serving(server);
    const size_t opened = Host::OpenedLinks().size();
    BuildConfiguration::Instance().Services.Set(
        "Server", Json::Object{{"UseLocalHost", true}, {"Port", serving.Url("", "").substr(1)}});
    for (size_t link = 1; link <= links.size(); ++link) {
        Game::CenterControl->GoToUpdate();
        // This tells only that the request has reached the server. The frames after it give the
        // client time to receive the answer and act on it.
        ASSERT_TRUE(StepUntilAnswered([&] { return asked == link; }));
        StepFrames(3);
    }
    // Only the https link is opened, without the line end that the server sent behind it. The
    // other two schemes and the empty answer open nothing.
    EXPECT_THAT(std::vector(Host::OpenedLinks().begin() + opened, Host::OpenedLinks().end()),
                ElementsAre("https://store.example/gloamrun"));
}
