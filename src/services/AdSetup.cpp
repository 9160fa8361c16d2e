/*
 * Picks the ad networks, hands them their ids and frames, and requests the cross promotion.
 * setUpAds creates the web-view ad in every case and then sets up one of two groups of networks.
 * Both groups use the same ids for the bottom banner and the rectangle.
 */
#include "services/AdSetup.h"

#include "core/Game.h"
#include "engine/Platform.h"
#include "engine/base/Settings.h"
#include "services/AdsManager.h"
#include "services/LocaleManager.h"
#include "services/Web.h"

namespace quorravel {

namespace {

std::string adId(const std::string& name) {
    // The name is a dotted path below "ads": "admob.appId" reads "ads.admob.appId".
    return settings().getString("ads." + name);
}

AdFrame centredAt(float y, Size size) {
    return {{Game::SCREEN_CENTER.x, y}, size, Game::SCREEN_SIZE, Game::SCREEN_GL_SIZE};
}

AdFrame bottomFrame() {
    return centredAt(Game::SCREEN_SAFE_BOTTOM + 50, {320, 50});
}

AdFrame rectangleFrame(float width) {
    return centredAt(Game::SCREEN_CENTER.y + 200, {width, 250});
}

void setUpInternationalNetworks(AdsManager& ads, bool china) {
    // The key comes before the id. Both are strings, so the compiler would not notice a swap.
    ads.initAT(adId("anyThink.appKey"), adId("anyThink.appId"));
    ads.createInterstitialAT(adId("anyThink.interstitial"), false);
    ads.createVideoAT(adId("anyThink.video"));
    ads.createBannerAT(AdsManager::BOTTOM_BANNER, adId("anyThink.banner"), bottomFrame(), false);
    // The China build gets a rectangle 300 wide and a false flag, the others 320 and true.
    ads.createNativeRectAT(AdsManager::RECTANGLE_AD, adId("anyThink.native"), rectangleFrame(china ? 300 : 320),
                           !china);
}

void setUpJapaneseNetworks(AdsManager& ads) {
    // Where a network has an init call, it stands before that network's create calls.
    ads.initAdGeneration();
    ads.createBannerAdGeneration(AdsManager::BOTTOM_BANNER, adId("adGeneration.banner"), bottomFrame(), false);
    ads.createBannerAdGeneration(AdsManager::RECTANGLE_AD, adId("adGeneration.rectangle"), rectangleFrame(300), true);
    ads.initImobile(adId("imobile.publisherId"), adId("imobile.mediaId"));
    ads.createInterstitialImobile(adId("imobile.spot"), false);
    ads.setInterstitialRatio(serverAddress("/ad/ios/fennwhistle/getInterstitialRate.php"));
    ads.setVideoRatio(serverAddress("/ad/ios/quorravel/getVideoRatio_android.php"));
    ads.initFluct();
    ads.createVideoFluct(adId("fluct.mediaId"), adId("fluct.unitId"));
    ads.initAdmob(adId("admob.appId"));
    ads.createInterstitialAdmob(adId("admob.interstitial"), false);
    ads.createVideoAdx(adId("adx.video"));
}

const char* promotionLanguage() {
    // Goes by the game's language, whereas setUpAds goes by the device's. Languages without a case
    // of their own get English.
    switch (LocaleManager::getInstance().getLanguage()) {
        case LanguageType::Japanese: return "ja";
        case LanguageType::TraditionalChinese: return "tw";
        case LanguageType::SimplifiedChinese: return "cn";
        default: return "en";
    }
}

}  // namespace

void setUpAds() {
    AdsManager& ads = AdsManager::getInstance();
    // The advertising id becomes part of a query, so it is percent-encoded.
    const std::string page = "/ad/ios/quorravel/tokugi_android.php?i=" + Url::percentEncode(java().getADID());
    ads.createWebViewAds(AdsManager::WEB_VIEW_AD, serverAddress(page), {560, 100});

    const bool china = java().isChinaRelease();
    // The build is tested first: a China build takes the international group even on a Japanese
    // device.
    if (china || platform().deviceLanguage() != LanguageType::Japanese) {
        setUpInternationalNetworks(ads, china);
    } else {
        setUpJapaneseNetworks(ads);
    }
}

void requestCrossPromotion() {
    // "l=" must stay last, since the language code is appended to it. AdsManager may add a further
    // parameter behind that.
    const std::string list = "/ad/top/banner.php?os=android&pn=com.lindqvale.quorravel&cat=2&l=";
    AdsManager::getInstance().createCrossPromotionAd(serverAddress(list + promotionLanguage()));
}

}  // namespace quorravel
