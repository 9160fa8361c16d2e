#include "engine/widget/WebView.h"
#include "services/AdsManager.h"
#include "services/Fixtures.h"
#include "services/Web.h"

namespace quorravel {
namespace {

const std::string PAGE = "https://ads.maker.test/page";

/// What the one web view of a test asked of its browser.
struct BrowserLog {
    WebView* view = nullptr;
    std::vector<std::string> loads;
    std::vector<std::string> scripts;
};

struct ScriptedBrowser : WebViewBackend {
    explicit ScriptedBrowser(BrowserLog& log) : log(log) {}
    void load(const std::string& url, bool) override { log.loads.push_back(url); }
    void evaluateScript(const std::string& script) override { log.scripts.push_back(script); }

    BrowserLog& log;
};

class WebAds : public ServicesTest, public AdsClickListener {
protected:
    WebAds() {
        start(R"({"serverUrl": "https://ads.maker.test", "serverDomain": "Maker.test",
                  "ads": {"webViewHosts": ["network.test", "", 7]}})");
        game->webViewFactory = [this](WebView& view) {
            browser.view = &view;
            return std::make_unique<ScriptedBrowser>(browser);
        };
    }

    static AdsManager& ads() { return AdsManager::getInstance(); }
    bool navigate(const std::string& address) { return browser.view->onShouldStartLoading(address); }
    void onAdsClickOK() override { results += "OK "; }
    void onAdsClickNG() override { results += "NG "; }

    BrowserLog browser;
    std::string results;
};

TEST_F(WebAds, PageStaysOnTrustedHostsAndOpensOnlyWebAndStoreLinksOutside) {
    enum Verdict { Loads, OpensOutside, Dropped };
    const std::pair<std::string, Verdict> cases[] = {
        {PAGE, Loads},
        {"http://MAKER.test:8080/", Loads},
        {"https://cdn.network.test/ad.js", Loads},
        {"https://elsewhere.test/?from=maker.test", OpensOutside},
        {"https://maker.test.elsewhere.test/", OpensOutside},
        {"https://notmaker.test/", OpensOutside},
        {"https://maker.test@elsewhere.test/", OpensOutside},
        {"https://elsewhere.test./", OpensOutside},
        {"market://details?id=app", OpensOutside},
        {"https://elsewhere.test\\@maker.test/", Dropped},
        {"ftp://maker.test/", Dropped},
        {"file:///etc/passwd", Dropped},
        {"javascript:alert('maker.test')", Dropped},
        {"--help", Dropped},
        {"", Dropped},
    };
    ads().createWebViewAds(0, PAGE, {560, 100});
    for (const auto& [address, verdict] : cases) {
        game->openedUrls.clear();
        EXPECT_EQ(navigate(address), verdict == Loads) << address;
        EXPECT_EQ(game->openedUrls, std::vector<std::string>(verdict == OpensOutside, address));
    }
}

TEST_F(WebAds, LoadedPageIsFittedAndShownOnlyWhenMarked) {
    ads().createWebViewAds(0, PAGE, {560, 100});
    WebView& view = *browser.view;
    view.onDidFinishLoading(PAGE);
    EXPECT_FALSE(view.isVisible());
    ASSERT_EQ(browser.scripts.size(), 2u);
    EXPECT_NE(browser.scripts[1].find("var scaleY = (100.000000 / (100.000000 *"), std::string::npos);

    ads().showWebViewAds(scene(), {30, 40}, true);
    ads().hideWebViewAds(false);
    view.onDidFinishLoading(PAGE);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.getParent(), scene());
    EXPECT_EQ(view.getPosition(), Vec2(30, 40));

    ads().hideWebViewAds(0);
    EXPECT_FALSE(view.getParent() || ads().isWebViewAdsVisible(0));
}

TEST_F(WebAds, PageIsTriedAgainHalfAMinuteAfterAFailureOrAPause) {
    ads().createWebViewAds(0, PAGE, {560, 100});
    ads().showWebViewAds(scene(), {}, true);
    browser.view->onDidFailLoading("https://network.test/?maker.test");
    EXPECT_TRUE(browser.view->isVisible());

    browser.view->onDidFailLoading(PAGE);
    EXPECT_FALSE(browser.view->isVisible());
    game->seconds(29);
    EXPECT_EQ(browser.loads.size(), 1u);
    game->seconds(2);
    EXPECT_EQ(browser.loads.size(), 2u);

    ads().pause();
    EXPECT_FALSE(navigate(PAGE) || navigate(PAGE));
    game->seconds(31);
    EXPECT_EQ(browser.loads, std::vector<std::string>(3, PAGE));
}

TEST_F(WebAds, ClickAdPaysOncePerShowing) {
    ads().setAdsClickListener(this);
    ads().createBannerAT(0, "banner", {}, false);
    ads().showBanner(0);
    ads().createClickAd(4, PAGE + "/click-reward", {300, 250}, {});
    EXPECT_TRUE(navigate(PAGE + "/click-reward"));
    EXPECT_FALSE(navigate("https://elsewhere.test/click-reward"));

    ads().showClickAd(scene(), 9);
    EXPECT_FALSE(ads().isInterrupting());
    EXPECT_EQ(commandsOf([] { ads().showClickAd(scene(), 4); }), "hideATBanner(0)");
    EXPECT_TRUE(ads().isInterrupting() && browser.view->isVisibleInTree());
    for (const char* result : {"_OK", "_OK", "_NG"}) EXPECT_FALSE(navigate(PAGE + result));
    EXPECT_EQ(results, "OK NG ");
    EXPECT_FALSE(ads().isInterrupting());

    EXPECT_EQ(commandsOf([] { ads().hideClickAd(); }), "showATBanner(0)");
    EXPECT_EQ(browser.loads.size(), 2u);
}

TEST_F(WebAds, HousePagesLoadFromTheMakersServerOnly) {
    ads().showMoreApp(scene());  // Before it exists.
    ads().initMoreApp();
    ads().initWebViewIcon();
    EXPECT_EQ(browser.loads, (std::vector{serverAddress("/app/apps2.php?l=ja&os=android&pn=com.lindqvale.quorravel"),
                                          serverAddress("/ad/android/house_top/?pn=com.lindqvale.quorravel&l=ja")}));
    EXPECT_TRUE(navigate(PAGE));
    EXPECT_FALSE(navigate("https://network.test/"));

    ads().showMoreApp(scene());
    ads().showWebViewIcon(scene(), AdsManager::Gravity::Top);
    EXPECT_EQ(game->findAll<WebView>().size(), 2u);
    ads().hideMoreApp();
    ads().hideWebViewIcon();
    EXPECT_TRUE(scene()->getChildren().empty());
}

}  // namespace
}  // namespace quorravel
