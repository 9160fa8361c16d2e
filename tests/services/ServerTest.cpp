#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/KeyValueStore.h"
#include "services/AdSetup.h"
#include "services/AdsManager.h"
#include "services/Fixtures.h"
#include "services/NERIX.h"
#include "services/Web.h"

namespace quorravel {
namespace {

const std::string LOG_IN = "/nerix/post/post_android.php";
const std::string INTERSTITIAL_RATIO = "/ad/ios/fennwhistle/getInterstitialRate.php";
const std::string VIDEO_RATIO = "/ad/ios/quorravel/getVideoRatio_android.php";
const std::string APP_LIST = "/ad/top/banner.php";

/// The maker's server, on the loopback interface.
class Server : public ServicesTest {
protected:
    Server() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            received_.push_back(request);
            const auto reply = replies_.find(request.path);
            std::tie(response.body, response.status) = reply != replies_.end() ? reply->second : Reply{"", 404};
            response.set_header("Location", "/moved");
        };
        server_.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        url = format("http://127.0.0.1:%d", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~Server() override {
        game.reset();
        stop();
    }

    void stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    void serve(const std::string& path, const std::string& body, int status = 200) {
        const std::lock_guard lock(mutex);
        replies_[path] = {body, status};
    }
    std::vector<httplib::Request> takeRequests() {
        const std::lock_guard lock(mutex);
        return std::exchange(received_, {});
    }

    void connect() { start(format(R"({"serverUrl": "%s/", "logIn": {"user": "hero", "password": "sesame12"}})", url)); }
    void waitForReplies() {
        while (http().pendingCount() > 0) {
            game->frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void logIn() {
        NERIX::getInstance().logIn();
        waitForReplies();
    }
    static AdsManager& ads() { return AdsManager::getInstance(); }

    std::string url;
    /// The server answers nothing while a test holds this.
    std::mutex mutex;

private:
    using Reply = std::pair<std::string, int>;

    httplib::Server server_;
    std::thread thread_;
    std::map<std::string, Reply> replies_;
    std::vector<httplib::Request> received_;
};

TEST_F(Server, LogInPostsTheDeviceOnceAndSendsItsIdFromTheNextRunOn) {
    serve(LOG_IN, R"({"USERID": 1234, "DIALOGAD": null})");
    connect();
    phone().setAnswer("getPackageVersion", "1.0");
    phone().setAnswer("getOSVersion", "14 β");
    phone().setAnswer("getModelName", "A&id=1");
    phone().setAnswer("getADID", "a+b");
    logIn();
    logIn();
    const auto requests = takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].get_header_value("Authorization"), "Basic aGVybzpzZXNhbWUxMg==");
    EXPECT_EQ(requests[0].body,
              "pn=com.lindqvale.quorravel&pv=1.0&ov=14%20%CE%B2&lang=ja&model=A%26id%3D1&json=1&fa=a%2Bb");
    EXPECT_TRUE(ads().getHasDialogAds());

    serve(LOG_IN, R"({"USERID": -5})");
    connect();
    logIn();
    EXPECT_EQ(takeRequests().at(0).get_param_value("id"), "1234");
    EXPECT_FALSE(ads().getHasDialogAds());

    connect();
    logIn();
    EXPECT_FALSE(takeRequests().at(0).has_param("id"));
}

TEST_F(Server, UnusableRepliesChangeNothing) {
    const std::string good = R"({"USERID": 9, "DIALOGAD": 1, "nend": 1, "admob": 1})";
    const std::pair<std::string, int> replies[] = {
        {good, 500},
        {good, 202},
        {good + std::string(5 << 20, ' '), 200},
        {"<html>", 200},
        {"[" + good + "]", 200},
        {std::string(200'000, '['), 200},
        {R"({"USERID": "9", "nend": "1", "admob": [1]})", 200},
        {R"({"USERID": 1e30, "nend": 1.5, "admob": null})", 200},
    };
    const auto expectNothingChanges = [&] {
        connect();
        store().setString("device_id", "77");
        setUpAds();
        logIn();
        EXPECT_EQ(store().getString("device_id"), "77");
        EXPECT_FALSE(ads().getHasDialogAds());
        EXPECT_EQ(ads().getRatios().nend + ads().getRatios().admob, 100);
    };
    for (const auto& [body, status] : replies) {
        SCOPED_TRACE(body.substr(0, 60));
        for (const std::string& path : {LOG_IN, INTERSTITIAL_RATIO, VIDEO_RATIO}) serve(path, body, status);
        expectNothingChanges();
        EXPECT_EQ(takeRequests().size(), 3u);
    }
    stop();
    expectNothingChanges();
}

TEST_F(Server, GameRunsOnWhileASlowServerThinks) {
    serve(LOG_IN, R"({"DIALOGAD": 1})");
    serve(INTERSTITIAL_RATIO, R"({"nend": 30, "imobile": 70})");
    serve(VIDEO_RATIO, R"({"admob": 80})");
    serve("/reload", R"({"adfuriInterval": 3})");
    connect();
    {
        const std::lock_guard silence(mutex);
        game->launch();
        ads().setVideoAdfurikunNativeReloadTime(serverAddress("/reload"));
        EXPECT_TRUE(game->runUntil([&] { return game->sceneName() == "TitleScene"; }));
        EXPECT_EQ(http().pendingCount(), 4);
    }
    waitForReplies();
    const auto [nend, imobile, adfurikun, admob, reloadSeconds] = ads().getRatios();
    EXPECT_EQ((std::vector{nend, imobile, adfurikun, admob, reloadSeconds}), (std::vector{30, 70, 50, 80, 180}));
    EXPECT_TRUE(ads().getHasDialogAds());
}

TEST_F(Server, CredentialGoesNowhereItCouldBeOverheard) {
    for (const char* address : {"https://maker.test/", "http://localhost:81/", "http://[::1]/"}) {
        EXPECT_TRUE(authorizedPost(address, "a:b")) << address;
    }
    for (const char* address :
         {"http://maker.test/", "http://127.0.0.1.maker.test/", "http://localhost@maker.test/", ""}) {
        EXPECT_FALSE(authorizedPost(address, "a:b")) << address;
    }

    serve(LOG_IN, "", 307);
    connect();
    logIn();
    EXPECT_EQ(takeRequests().size(), 1u);
    for (const std::string& line : sandbox.log()) EXPECT_EQ(line.find("sesame12"), std::string::npos);
}

TEST_F(Server, LogInRefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const unsigned char host[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    std::atomic<int> logIns = 0;
    httplib::SSLServer impostor(certificate.get(), key.get());
    impostor.Post(LOG_IN, [&](const httplib::Request&, httplib::Response&) { ++logIns; });
    url = format("https://127.0.0.1:%d", impostor.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { impostor.listen_after_bind(); });

    connect();
    logIn();
    EXPECT_EQ(logIns, 0);

    httplib::Client gullible(url);
    gullible.enable_server_certificate_verification(false);
    gullible.Post(LOG_IN, "", "text/plain");
    EXPECT_EQ(logIns, 1) << "a client that does not check gets through";
    impostor.stop();
}

TEST_F(ServicesTest, ShippedGameSendsNoRequest) {
    start();
    game->engine().perform([] {
        NERIX::getInstance().logIn();
        setUpAds();
    });
    EXPECT_EQ(http().pendingCount(), 0);
}

class CrossPromotion : public Server {
protected:
    CrossPromotion() {
        serve("/picture", picture(480, 300));
        serveApps(url + "/picture");
        connect();
        ads();  // Nothing is promoted on the very first launch.
    }

    std::string picture(int width, int height) {
        const std::string file = sandbox.path("picture.png");
        Image{width, height, std::vector<Color>(width * height, Color::ORANGE)}.savePng(file);
        return *readFile(file);
    }
    void serveApps(const std::string& image) {
        const auto app = [&](int n) { return format(R"({"img": "%s", "URL": "https://store.test/%d"})", image, n); };
        serve(APP_LIST, format(R"({"App1": %s, "App2": %s, "App3": %s})", app(1), app(2), app(3)));
    }
    /// Whether the pop-up is up afterwards.
    bool promote() {
        spriteFrames().addSpriteFramesWithFile("Plist/Common/UI.plist");
        ads().setHasDialogAds(true);
        requestCrossPromotion();
        waitForReplies();
        game->seconds(0.5f);
        return ads().isCrossPromotionAdShowing();
    }
};

TEST_F(CrossPromotion, AppsTakeTurnsFromTheSecondLaunchOn) {
    EXPECT_FALSE(promote());
    EXPECT_TRUE(takeRequests().empty());

    for (const int app : {1, 2, 3, 1, 2, 3, 1}) {
        connect();
        ASSERT_TRUE(promote());
        ASSERT_TRUE(game->tapButton("Ads/none.png"));
        EXPECT_EQ(game->openedUrls, std::vector{format("https://store.test/%d", app)});
        EXPECT_FALSE(ads().isCrossPromotionAdShowing());
    }
    EXPECT_EQ(takeRequests().at(0).target, APP_LIST + "?os=android&pn=com.lindqvale.quorravel&cat=2&l=ja");

    connect();
    requestCrossPromotion();
    EXPECT_EQ(http().pendingCount(), 0) << "the log-in has not allowed it";
    phone().setAnswer("isChinaRelease", true);
    promote();
    EXPECT_EQ(takeRequests().at(0).get_param_value("s"), "taptap");
}

TEST_F(CrossPromotion, PopUpWaitsOutAFadeAndBorrowsTheBannersPlace) {
    connect();
    game->launch();
    ASSERT_TRUE(game->runUntil([&] { return game->sceneName() == "TitleScene"; }));
    waitForReplies();
    ads().showBanner(0);
    director().replaceScene(create<Scene>(), 60);
    EXPECT_FALSE(promote());

    const auto settle = [&] { game->seconds(61); };
    EXPECT_EQ(commandsOf(settle), "hideAdGenerationBanner(0) hideAdGenerationBanner(1)");
    keepShot(*game, "cross-promotion");
    ASSERT_TRUE(game->tapButton("UI/btn_close.png"));
    EXPECT_EQ(commandsOf(settle), "showAdGenerationBanner(0)");
    EXPECT_FALSE(game->findImage("UI/house_ad.png"));
    EXPECT_TRUE(game->openedUrls.empty());
}

TEST_F(CrossPromotion, BadListsAndPicturesShowNothing) {
    connect();
    for (const std::string& bytes : {std::string("GIF"), picture(480, 300).substr(0, 60), picture(3000, 10)}) {
        serve("/picture", bytes);
        EXPECT_FALSE(promote());
    }
    picture(480, 300);
    for (const std::string& image : {url + "/absent", "file://" + sandbox.path("picture.png")}) {
        serveApps(image);
        EXPECT_FALSE(promote()) << image;
    }
    for (const char* list : {"{}", "[]", "rubbish", R"({"App1": 1, "App2": {"img": 2, "URL": []}})"}) {
        serve(APP_LIST, list);
        EXPECT_FALSE(promote()) << list;
    }
}

}  // namespace
}  // namespace quorravel
