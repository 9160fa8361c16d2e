/*
 * Checks which ad networks the game sets up, which one it asks for a video, and how banners and
 * pop-ups give way to each other. Most tests compare the commands sent to the phone, collected as
 * one string by commandsOf, with the exact text expected. The phone's answers and events are set
 * by the test, so no real network takes part. The last test has no networks configured and looks
 * at the card that the game shows itself.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <cctype>

#include "core/Game.h"
#include "data/GameDataManager.h"
#include "engine/widget/Button.h"
#include "services/AdSetup.h"
#include "services/Fixtures.h"

namespace quorravel {
namespace {

constexpr LanguageType JAPANESE = LanguageType::Japanese, ENGLISH = LanguageType::English;

// The expected commands below repeat these ids, so both have to change together. Each id is
// different, which shows when one reaches the wrong network.
constexpr const char* IDS = R"({"ads": {
    "anyThink": {"appKey": "key", "appId": "app", "interstitial": "int", "video": "vid", "banner": "ban", "native": "nat"},
    "adGeneration": {"banner": "g0", "rectangle": "g1"}, "imobile": {"publisherId": "p", "mediaId": "m", "spot": "s"},
    "fluct": {"mediaId": "fm", "unitId": "fu"}, "admob": {"appId": "a", "interstitial": "ai"}, "adx": {"video": "x"}}})";

// Every callback adds a word and a space, so one comparison covers which events came, in what
// order and how often.
struct AdLog : AdsVideoListener {
    void onAdsVideoReady() override { events += "ready "; }
    void onAdsVideoStarted() override { events += "started "; }
    void onAdsVideoReward() override { events += "reward "; }
    void onAdsVideoClosed() override { events += "closed "; }
    void onAdsVideoFailed() override { events += "failed "; }

    std::string events;
};

class Ads : public ServicesTest {
protected:
    static AdsManager& ads() { return AdsManager::getInstance(); }

    /// The calls with which the networks are set up, on a tablet with a home bar.
    std::string setUpNetworks(LanguageType language, bool china = false) {
        start(IDS, language);
        // The answer and the screen sizes must be in place before setUpAds runs, because the
        // commands depend on them.
        phone().setAnswer("isChinaRelease", china);
        // The first size is in the game's units and the GL size in pixels. Both are passed on with
        // each banner: x is 426, half the width, and the small banner's y of 110 lies 50 above the
        // safe bottom of 60.
        Game::SCREEN_SIZE = {852, 1136};
        Game::SCREEN_CENTER = {426, 568};
        Game::SCREEN_GL_SIZE = {1536, 2048};
        Game::SCREEN_SAFE_BOTTOM = 60;
        // Called ahead of commandsOf, so that nothing the manager sends while it is first created
        // gets into the recorded string.
        ads();
        return commandsOf(setUpAds);
    }

    AdLog log;
};

TEST_F(Ads, BuildAndDeviceLanguageChooseTheNetworks) {
    // The part both international set-ups share. A China release uses these networks even on a
    // Japanese device, but the language still decides the width of the native rectangle: 320 for
    // English and 300 for Japanese.
    const std::string international =
        "initAT(key,app) createATInterstitial(int,false) createATVideo(vid) "
        "createATBanner(0,ban,426,110,320,50,852,1136,1536,2048) createATNativeRect(1,nat,426,768,";
    EXPECT_EQ(setUpNetworks(ENGLISH), international + "320,250,852,1136,1536,2048)");
    EXPECT_EQ(setUpNetworks(JAPANESE, true), international + "300,250,852,1136,1536,2048)");
    EXPECT_EQ(setUpNetworks(JAPANESE),
              "initAdGeneration() createAdGenerationBanner(0,g0,426,110,320,50,852,1136,1536,2048,false) "
              "createAdGenerationBanner(1,g1,426,768,300,250,852,1136,1536,2048,true) initImobile(p,m) "
              "createImobile(s,false) initFluct() createFluctVideo(fm,fu) initAdmob(a) "
              "createAdmobInterstitial(ai,false) createAdxVideo(x)");
}

TEST_F(Ads, VideoComesFromTheFirstReadyNetworkOrFails) {
    // An empty `shown` means that none of the ready networks can serve as a video in that
    // language, and the listener must then hear of a failure.
    const struct {
        LanguageType language;
        std::vector<const char*> ready;
        const char* shown;
    } cases[] = {
        {JAPANESE, {"isAdxVideoReady", "isFluctVideoReady", "isAdmobInterstitialReady"}, "showAdxVideo()"},
        {JAPANESE, {"isFluctVideoReady", "isAdmobInterstitialReady"}, "showFluctVideo()"},
        {JAPANESE, {"isAdmobInterstitialReady"}, "showAdmobInterstitial(,true)"},
        {JAPANESE, {"isImobileReady", "isATVideoReady"}, ""},
        {ENGLISH, {"isATVideoReady", "isATInterstitialReady"}, "showATVideo(vid)"},
        {ENGLISH, {"isATInterstitialReady"}, "showATInterstitial(int,true)"},
        {ENGLISH, {"isAdmobVideoReady", "isAdxVideoReady"}, ""},
    };
    for (const auto& [language, ready, shown] : cases) {
        // The first question names the row, so `ready` must not be empty.
        SCOPED_TRACE(ready.front());
        setUpNetworks(language);
        // With this outcome no event follows a shown ad, so a "failed" in the log comes from the
        // choice of network alone.
        phone().setAdOutcome(AdOutcome::None);
        ads().setAdsVideoListener(&log);
        // Cleared after the listener is set, so that words from an earlier row do not count.
        log.events.clear();
        EXPECT_FALSE(ads().isVideoReady() || ads().isInterstitialReady());

        for (const char* question : ready) phone().setAnswer(question, true);
        // This holds even for the rows that show nothing. A true answer here therefore does not
        // promise that showVideo finds a network.
        EXPECT_TRUE(ads().isVideoReady() || ads().isInterstitialReady());
        EXPECT_EQ(commandsOf([] { ads().showVideo(); }), shown);
        EXPECT_EQ(log.events, *shown ? "" : "failed ");
    }
}

TEST_F(Ads, SecondAdWaitsForTheFirstUnlessForced) {
    setUpNetworks(JAPANESE);
    phone().raise("onAdsInterstitialStarted");
    phone().raise("onAdsVideoStarted");
    // Raised events reach the manager only when the game loop takes them, so a frame has to pass
    // before the requests below.
    game->frames();
    EXPECT_EQ(commandsOf([] { ads().showUpgradeInterstitial(); }), "");
    EXPECT_EQ(commandsOf([] { ads().showVideo(); }), "");
    // The argument forces the ad through although both kinds are still marked as running.
    EXPECT_EQ(commandsOf([] { ads().showUpgradeInterstitial(true); }), "showAdmobInterstitial(,true)");
}

TEST_F(Ads, OnlyMarkedBannersComeBackAfterAPopUp) {
    setUpNetworks(JAPANESE);
    // With false, only the banners still marked as wanted are shown again.
    const auto restore = [] { ads().showBanner(false); };
    ads().showBanner(true);
    // The type of the argument matters: the number 1 picks one banner and removes its mark, while
    // a bool applies to all banners.
    ads().hideBanner(1);
    // With false both banners are hidden but the marks stay, so banner 0 returns and banner 1,
    // unmarked above, does not.
    EXPECT_EQ(commandsOf([] { ads().hideBanner(false); }), "hideAdGenerationBanner(0) hideAdGenerationBanner(1)");
    EXPECT_EQ(commandsOf(restore), "showAdGenerationBanner(0)");
    // With true the marks go as well, so there is nothing left to bring back.
    ads().hideBanner(true);
    EXPECT_EQ(commandsOf(restore), "");
}

TEST_F(Ads, StandInCardPlaysAVideoInEveryLanguageAndHoldsTheScreen) {
    const struct {
        LanguageType language;
        AdOutcome outcome;
        const char* words;
        const char* events;
    } cases[] = {
        {JAPANESE, AdOutcome::Reward, "広告", "ready started reward closed "},
        {LanguageType::TraditionalChinese, AdOutcome::Reward, "廣告", "ready started reward closed "},
        {LanguageType::SimplifiedChinese, AdOutcome::Reward, "广告", "ready started reward closed "},
        // The game has no English, and speaks Japanese to a player who asks for it.
        {ENGLISH, AdOutcome::Close, "広告", "ready started closed "},
    };
    // The panel of the card is this wide, in the middle of the screen.
    constexpr float PANEL_WIDTH = 540;
    for (const auto& [language, outcome, words, events] : cases) {
        // Empty settings name no network, so the game's own card takes the place of an ad.
        start("{}", language);
        Game::getInstance();
        GameDataManager::getInstance().setCurrentLanguage(language);
        phone().setAdOutcome(outcome);
        // A button of the scene beneath, used as a probe: it must be out of reach while the card
        // is up and within reach again afterwards.
        auto* button = scene()->add<Button>("UI/btn_close.png");
        button->setPosition({50, 50});
        log.events.clear();
        ads().setAdsVideoListener(&log);

        ads().showVideo();
        game->seconds(1.5f);
        EXPECT_TRUE(game->findText(words)) << words;
        // Each line is in the game's language and has room of its own on the panel.
        const float middle = director().getView().getVisibleSize().width / 2;
        std::vector<Rect> lines;
        for (const Node* node : game->visibleNodes()) {
            const std::string text = node->getShownText();
            if (text.empty()) continue;
            // isalpha is undefined for negative values, and the bytes of Japanese and Chinese text
            // can be negative as plain char. After the cast they are valid, and only Latin letters
            // are meant to fail.
            EXPECT_FALSE(std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                << text;
            const Rect box = node->getWorldBox();
            EXPECT_TRUE(box.left() >= middle - PANEL_WIDTH / 2 && box.right() <= middle + PANEL_WIDTH / 2) << text;
            // Compared only with the boxes collected so far, which in the end covers each pair
            // once.
            EXPECT_TRUE(std::ranges::none_of(lines, [&](const Rect& line) { return line.intersects(box); })) << text;
            lines.push_back(box);
        }
        EXPECT_EQ(lines.size(), 2u);
        EXPECT_FALSE(game->canTap(button));
        keepShot(*game, "ad-card-" + std::to_string(static_cast<int>(language)));
        // With the 1.5 seconds above this makes 2.1, by which time the card has closed and all its
        // events have arrived.
        game->seconds(0.6f);
        EXPECT_EQ(log.events, events);
        EXPECT_TRUE(game->canTap(button));
    }
}

}  // namespace
}  // namespace quorravel
