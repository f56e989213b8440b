/*
 * Sends real requests to servers and sockets on this machine, and checks what Http,
 * NetworkTransport and Udp make of good answers, faults and silence. An Http answer arrives while
 * frames are stepped, so most tests go through Await, which steps them and hands back the one
 * response. EchoTransport takes the network's place where only the delivery matters. Udp has no
 * part in the frames: its Exchange blocks the caller.
 */
#include "engine/net/Http.h"
#include "engine/net/NetworkTransport.h"
#include "engine/net/Udp.h"
#include "support/Frames.h"
#include "support/Loopback.h"
#include "support/Serving.h"

#include <gmock/gmock.h>

#include <future>

using namespace Engine;
using namespace Testing;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

namespace {

// Holds the rules of every answer that passes through it: the callback runs on the thread that
// asked, not inside OnComplete, and exactly once.
HttpResponse Await(const PendingRequest& pending)
{
    std::vector<HttpResponse> responses;
    pending.OnComplete({Forever, [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
                            EXPECT_EQ(std::this_thread::get_id(), caller);
                            responses.push_back(response);
                        }});
    EXPECT_TRUE(responses.empty()) << "completed inside the call";
    EXPECT_TRUE(StepUntilAnswered([&] { return pending.IsDone(); }));
    // Two more frames give a wrongly repeated answer the chance to show up in the count.
    StepFrames(2);
    EXPECT_EQ(responses.size(), 1u);
    // If no answer came, at() throws and ends the test, where an index would read past the end.
    return responses.at(0);
}

// Answers inside Send, and twice, which is the worst a transport can do to its caller. The caller
// must still hear the first answer only, and on a later frame.
struct EchoTransport : HttpTransport {
    void Send(const HttpRequest& request, Answer answer) override
    {
        answer(HttpResponse::Ok(request.Field("say")));
        answer(HttpResponse::Failure("a second answer"));
    }
};

// The routine outlives the call that starts it, so the string behind the pointer must live until
// the answer has come.
Routine Ask(std::string* heard)
{
    const HttpResponse response = co_await Http::Send(HttpRequest::Post("https://echo/", {{"say", "hello"}}));
    *heard = response.Body;
}

} // namespace

TEST(Http, CarriesFormsFilesAndBodies)
{
    // The length is given because the first byte is zero, at which a plain literal would end. The
    // line break and dashes resemble the boundary between the parts of a multipart body.
    const std::string binary("\0\xFF\r\n--", 6);
    httplib::Server server;
    server.Post("/form", [](const Request& request, Response& response) {
        response.set_header("Player", request.get_param_value("id"));
        response.body = request.get_param_value("a b");
    });
    server.Post("/files", [](const Request& request, Response& response) {
        // A field with a file name turns the form into a multipart one, where the server library
        // keeps plain fields such as "id" among the files too.
        const auto file = request.get_file_value("Log");
        response.body = request.get_file_value("id").content + file.filename + file.content;
    });
    server.Put("/store", [](const Request& request, Response& response) {
        // The header is put before the body, so a reply equal to the body alone shows that no
        // Content-Type was sent.
        response.body = request.get_header_value("Content-Type") + request.body;
    });
    server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/here"); });
    server.Get("/here", [](const Request&, Response& response) { response.body = "found"; });
    const Serving serving(server);

    const HttpResponse form =
        Await(Http::Send(HttpRequest::Post(serving.Url("/form"), {{"id", "7"}, {"a b", "&=+僵"}})));
    EXPECT_EQ(form.Error, "");
    EXPECT_EQ(form.Body, "&=+僵");
    // The server wrote "Player"; header names are matched without regard to case.
    EXPECT_EQ(form.Header("player"), "7");
    EXPECT_EQ(Await(Http::Send(HttpRequest::Post(serving.Url("/form"), {}))).Error, "");
    EXPECT_EQ(Await(Http::Send(HttpRequest::Post(serving.Url("/files"), {{"id", "7"}, {"Log", binary, "L.txt"}}))).Body,
              "7L.txt" + binary);
    EXPECT_EQ(Await(Http::Send(HttpRequest::Put(serving.Url("/store"), binary))).Body, binary);
    EXPECT_EQ(Await(Http::Send(HttpRequest::Get(serving.Url("/moved")))).Body, "found");
}

TEST(Http, EachFaultEndsInOneFailure)
{
    httplib::Server server;
    server.Get("/broken", [](const Request&, Response& response) { response.status = 500; });
    server.Get("/huge", [](const Request&, Response& response) { response.body.assign(100'000, 'x'); });
    server.Get("/local", [](const Request&, Response& response) { response.set_redirect("file:///etc/hosts"); });
    server.Get("/cut", [](const Request&, Response& response) {
        // Promises 100 bytes, sends 4 and breaks off, so the client holds a body it must not take
        // for whole.
        response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("part", 4);
            return false;
        });
    });
    const Serving serving(server);
    const SilentPeer silent(SOCK_STREAM);

    // The unnamed peer in the first case is gone once the array is built, so nobody listens at its
    // address. The named one lives on without answering, which leaves only the 0.1 second limit to
    // end that request. Each text is a part of the error expected.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.Url = SilentPeer(SOCK_STREAM).Url()}, "connect"},
        {{.Url = silent.Url(), .TimeoutSeconds = 0.1}, "Timeout"},
        {{.Url = serving.Url("/cut")}, "partial"},
        {{.Url = serving.Url("/broken")}, "500"},
        {{.Url = serving.Url("/huge"), .SizeLimit = 50'000}, "longer than"},
        {{.Url = serving.Url("/local")}, "protocol"},
        {{.Url = "file:///etc/hosts"}, "not an http"},
    };
    for (const auto& [request, error] : cases)
        EXPECT_THAT(Await(Http::Send(request)).Error, HasSubstr(error));
}

// The one server is asked three ways, and only one may succeed: with its certificate file known to
// the transport and under the address 127.0.0.1. Without the file the issuer is unknown, and under
// "localhost" the name does not match.
TEST(Http, ChecksTheCertificateAndTheHost)
{
    const LoopbackCertificate certificate;
    httplib::SSLServer server(certificate.File().c_str(), certificate.KeyFile().c_str());
    server.Get("/", [](const Request&, Response& response) { response.body = "secret"; });
    const Serving serving(server);
    const auto request = HttpRequest::Get(serving.Url("/", "https://127.0.0.1"));
    NetworkTransport trusting(certificate.File());

    EXPECT_EQ(Await(Http::Send(request, trusting)).Body, "secret");
    EXPECT_THAT(Await(Http::Send(request)).Error, HasSubstr("certificate"));
    EXPECT_THAT(Await(Http::Send(HttpRequest::Get(serving.Url("/", "https://localhost")), trusting)).Error,
                HasSubstr("certificate"));
}

TEST(Http, QuittingDoesNotWaitForASilentServer)
{
    // Runs in a child process, as it ends in std::exit. That call does not destroy locals, so the
    // peer stays open and silent while the program shuts down.
    const auto quitMidRequest = [] {
        const SilentPeer silent(SOCK_STREAM);
        Http::Send({.Url = silent.Url(), .TimeoutSeconds = 1000});
        // Waits until the request has really connected, so that the exit falls in the middle of
        // it.
        accept(silent.Socket, nullptr, nullptr);
        // Should the exit hang on the request's 1000 seconds, the alarm kills the child after 30.
        // The test then fails, as that is no exit with code 0.
        alarm(30);
        std::exit(0);
    };
    EXPECT_EXIT(quitMidRequest(), testing::ExitedWithCode(0), "");
}

TEST(Http, AStandInAnswersOnALaterFrameAndOnlyToLivingOwners)
{
    Http::SetTransport(std::make_shared<EchoTransport>());
    std::string heard;
    StartRoutine(Forever, Ask(&heard));
    // The owner is a temporary that dies with this statement, before a frame can deliver the
    // answer.
    Http::Send(HttpRequest::Get("http://echo/")).OnComplete({Tracked(), [] { FAIL() << "its owner is gone"; }});
    EXPECT_EQ(heard, "");
    StepFrames();
    EXPECT_EQ(heard, "hello");
}

TEST(Udp, GivesTheAnswerOrGivesUp)
{
    const SilentPeer peer(SOCK_DGRAM);
    const std::string address = Udp::Resolve("127.0.0.1").front();
    // Exchange waits for its answer, so it is started apart while the test itself plays the peer:
    // it reads the four bytes and replies to the address they came from.
    auto answer = std::async([&] { return Udp::Exchange(address, peer.Port, "ping", 60); });
    sockaddr sender{};
    socklen_t size = sizeof sender;
    char request[16];
    ASSERT_EQ(recvfrom(peer.Socket, request, sizeof request, 0, &sender, &size), 4);
    sendto(peer.Socket, "pong", 4, 0, &sender, size);
    EXPECT_EQ(answer.get(), "pong");

    EXPECT_THROW(Udp::Exchange(address, peer.Port, "ping", 0.05), std::runtime_error);
    std::stop_source stopped;
    stopped.request_stop();
    // The stop is requested beforehand, so the call must throw without sitting out its million
    // seconds.
    EXPECT_THROW(Udp::Exchange(address, peer.Port, "ping", 1e6, stopped.get_token()), std::runtime_error);
}
