/*
 * Checks that time spent away from the game is measured and credited, both while it is paused and
 * while it is closed. The tests move a fake calendar instead of waiting, then read what the clock
 * reports or how many hearts have grown back. Where a time server matters, a loopback HTTP server
 * answers with a number that the test sets before the request and drains with finishRequests()
 * afterwards.
 */
#include <httplib.h>

#include <thread>

#include "engine/net/HttpClient.h"
#include "progression/Heart.h"
#include "progression/TimeManager.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

/// A loopback server that answers every request with the same body.
class TimeServer {
public:
    TimeServer() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            lastRequest_ = request.method + " " + request.path + " " + request.get_header_value("Authorization");
            response.set_content(body_, "text/plain");
        };
        server_.Get(".*", answer).Post(".*", answer);
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so address() is valid at once. Waiting until
        // the server runs keeps a very short test from calling stop() too early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~TimeServer() {
        server_.stop();
        thread_.join();
    }

    std::string address() const { return format("http://127.0.0.1:%d", port_); }
    void answerWith(std::int64_t number) {
        const std::scoped_lock lock(mutex_);
        body_ = std::to_string(number);
    }
    /// Waits for the game's requests, and returns the last.
    std::string finishRequests() {
        while (http().pendingCount() > 0) http().update();
        const std::scoped_lock lock(mutex_);
        return lastRequest_;
    }

private:
    httplib::Server server_;
    int port_;
    std::thread thread_;
    std::mutex mutex_;
    std::string body_, lastRequest_;
};

struct PauseClock : StateTest, TimeUpdateListener {
    PauseClock() {
        boot();
        clock().setTimeUpdateListener(this);
    }
    static TimeManager& clock() { return TimeManager::getInstance(); }
    void onSleepTimeUpdated(std::int64_t seconds) override { heard += format("slept %d, ", seconds); }
    void onTimeUpdated(const SmartTime& now) override { heard += format("now %d/%d", now.year, now.month); }

    std::string heard;
};

TEST_F(PauseClock, ReportsTheSleepAndThenTheTime) {
    clock().pause();
    calendar().advance(40 * DAY + 5);
    EXPECT_EQ(heard, "");
    clock().resume();
    EXPECT_EQ(heard, format("slept %d, now 2026/2", 40 * DAY + 5));
    EXPECT_EQ(TimeManager::loadSmartTime(clock().getTime().stamp), clock().getTime());
    EXPECT_EQ(TimeManager::loadSmartTime(20171013185200), SmartTime{});
}

TEST_F(PauseClock, GoesByTheServerWhenItHasOne) {
    TimeServer server;
    clock().setServer(server.address());
    server.answerWith(20301231235950);
    clock().pause();
    // The request made by pause() has to finish before the answer changes, or it could receive the
    // later time. The two answers lie 20 s apart across New Year while the calendar stands still,
    // so the 20 can come only from the server.
    server.finishRequests();
    server.answerWith(20310101000010);
    clock().resume();
    server.finishRequests();
    EXPECT_EQ(heard, "slept 20, now 2031/1");
}

struct Hearts : StateTest {
    /// Closes the game, opens it so many seconds later and counts the hearts of five, one growing back in 100 s.
    int countAfter(std::int64_t seconds) {
        kill(seconds);
        boot();
        Heart heart;
        heart.init(5, 100);
        return heart.getHeartCount();
    }
};

TEST_F(Hearts, GrowBackOneAtATimeAlsoWhileTheGameIsClosed) {
    boot();
    {
        Heart heart;
        heart.init(5, 100);
        // Time that passes with full hearts must not be saved up: after these 1000 s, the 130 s
        // below still give one heart and leave 70 s to the next.
        calendar().advance(1000);
        EXPECT_FALSE(heart.removeHeart(6));
        EXPECT_TRUE(heart.removeHeart(5));
        calendar().advance(130);
        for (int i = 0; i < 3; ++i) heart.tick();
        EXPECT_EQ(heart.getHeartCount(), 1);
        EXPECT_EQ(heart.getTimerCountToNextHeart(), 70);
    }
    // 130 + 180 = 310 s since the hearts were emptied make three. A clock set back takes none
    // away, and a whole day stops at five.
    EXPECT_EQ(countAfter(180), 3);
    EXPECT_EQ(countAfter(-HOUR), 3);
    EXPECT_EQ(countAfter(DAY), 5);
}

TEST_F(Hearts, KeepGrowingBackPastThirtyTwoBitsOfSeconds) {
    // The first value that a signed 32-bit integer cannot hold. Starting 150 s before it, the 250
    // s gap ends 100 s beyond it; two hearts return and 50 s carry over, so another 100 s bring
    // the third.
    constexpr std::int64_t PAST_32_BITS = std::int64_t{1} << 31;
    for (const std::int64_t emptied : {PAST_32_BITS - 150, PAST_32_BITS + 1000}) {
        SCOPED_TRACE(emptied);
        options.clock = emptied;
        boot();
        {
            Heart heart;
            heart.init(5, 100);
            EXPECT_TRUE(heart.removeHeart(5));
        }
        EXPECT_EQ(countAfter(250), 2);
        EXPECT_EQ(countAfter(100), 3);
        EXPECT_EQ(countAfter(DAY), 5);
        kill();
    }
}

TEST_F(Hearts, SettingTheDeviceForwardGainsNothingWithATimeServer) {
    TimeServer server;
    options.engine.settings.overlay(
        Json::parse(format(R"({"serverUrl": "%s", "timeServerCredential": "user:secret"})", server.address())));
    boot();
    Heart heart;
    heart.init(5, 100);
    heart.removeHeart(5);
    const std::int64_t start = calendar().now();
    server.answerWith(start);
    heart.setCanGetServerTime(true);
    EXPECT_EQ(server.finishRequests(), "POST /corallisk/getCurrentTime.php Basic dXNlcjpzZWNyZXQ=");

    calendar().advance(DAY);
    server.answerWith(start + 150);
    heart.updateServerTime();
    // The device is a day ahead, but the server's answer has not been taken in yet, so this tick
    // must grant nothing. Once it has, the server's 150 s give one heart.
    heart.tick();
    EXPECT_EQ(heart.getHeartCount(), 0);
    server.finishRequests();
    for (int i = 0; i < 5; ++i) heart.tick();
    EXPECT_EQ(heart.getHeartCount(), 1);
}

}  // namespace
}  // namespace quorravel
