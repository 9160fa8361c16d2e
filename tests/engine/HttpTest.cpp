#include <httplib.h>

#include <future>
#include <thread>

#include "engine/EngineTest.h"
#include "engine/net/HttpClient.h"

namespace quorravel {
namespace {

using namespace std::chrono_literals;

struct Http : EngineTest {
    Http() {
        using Request = const httplib::Request&;
        using Response = httplib::Response&;
        server.Post("/echo", [](Request in, Response out) { out.body = in.get_header_value("Sword") + in.body; });
        server.Get("/big", [](Request, Response out) { out.body.assign(100'000, 'x'); });
        server.Get("/moved", [](Request, Response out) { out.set_redirect("/big"); });
        server.Get("/circle", [](Request, Response out) { out.set_redirect("/circle"); });
        server.Get("/local", [](Request, Response out) { out.set_redirect("file:///etc/passwd"); });
        server.Get("/slow", [over = testOver.get_future().share()](Request, Response) { over.wait(); });
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Http() override {
        host.reset();
        testOver.set_value();
        server.stop();
        serving.join();
    }

    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> replies;
        http().send(std::move(request), [&](const HttpResponse& reply) { replies.push_back(reply); });
        EXPECT_TRUE(replies.empty()) << "never within the call";
        for (; replies.empty(); std::this_thread::sleep_for(1ms)) host->frames();
        host->frames(3);
        EXPECT_EQ(replies.size(), 1u);
        return replies.front();
    }

    httplib::Server server;
    std::promise<void> testOver;
    std::thread serving;
    std::string base;
};

TEST_F(Http, CarriesHeadersBodyAndTagAndFollowsARedirect) {
    const std::string body("a\0b", 3);
    const HttpResponse reply = fetch({base + "/echo", HttpRequest::Method::Post, {"Sword: 7"}, body, "tag"});
    EXPECT_TRUE(reply.succeeded);
    EXPECT_EQ(reply.body, "7" + body);
    EXPECT_EQ(reply.tag, "tag");
    EXPECT_EQ(fetch({.url = base + "/moved", .maxResponseBytes = 100'000}).body.size(), 100'000u);
}

TEST_F(Http, EveryFailureIsReportedOnceAndWithoutABody) {
    const std::string secret = sandbox.write("secret", "secret");
    const HttpRequest requests[] = {
        {base + "/absent"},
        {"http://127.0.0.1:1/"},
        {"not an address"},
        {"file://" + secret},
        {base + "/local"},
        {base + "/circle"},
        {.url = base + "/moved", .followRedirects = false},
        {.url = base + "/big", .maxResponseBytes = 99'999},
        {.url = base + "/slow", .timeoutSeconds = 0.1f},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse reply = fetch(request);
        EXPECT_FALSE(reply.succeeded) << request.url;
        EXPECT_EQ(reply.body, "") << request.url;
        EXPECT_TRUE(reply.status >= 300 || !reply.error.empty()) << request.url;
    }
}

TEST_F(Http, SlowReplyHoldsUpNeitherFramesNorOtherRequestsNorShutdown) {
    http().send({.url = base + "/slow", .timeoutSeconds = 600}, [&](const HttpResponse&) { trace += 's'; });
    EXPECT_TRUE(fetch({base + "/big"}).succeeded);
    EXPECT_EQ(http().pendingCount(), 1);
    host.reset();
    EXPECT_EQ(trace, "");
}

TEST(Url, LoopbackIsTheRealHostNotALookAlike) {
    for (const char* url : {"http://127.0.0.1:80/a", "HTTP://LocalHost/", "http://[::1]/"}) {
        EXPECT_TRUE(Url::parse(url).value().isLoopback()) << url;
    }
    for (const char* url : {"http://127.0.0.1.example.com/", "http://localhost@example.com/"}) {
        EXPECT_FALSE(Url::parse(url).value().isLoopback()) << url;
    }
}

}  // namespace
}  // namespace quorravel
