#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Singleton.h"
#include "services/CommonFunction.h"
#include "services/Listeners.h"

namespace quorravel {

class AdsBanner;
class AdsClick;
class AdsCrossPromotion;
class AdsWebView;
class Node;
class WebView;

/// The game's one place for advertising: it owns the banners and web ads, picks the network that shows a full-screen
/// ad, silences the game meanwhile and tells the listeners how it went.
///
/// An ad that is meant to be on screen is "marked". Hiding ads without unmarking them, as a pop-up does, lets a later
/// `show…(false)` bring back exactly those.
class AdsManager : public Singleton<AdsManager> {
public:
    using Text = const std::string&;
    // The ids under which the game sets its ads up.
    static constexpr int BOTTOM_BANNER = 0;
    static constexpr int RECTANGLE_AD = 1;
    static constexpr int WEB_VIEW_AD = 0;

    enum class Gravity { Top, Bottom };
    /// The weights that the maker's server gives the networks. No choice depends on them at present.
    struct Ratios {
        int nend = 50, imobile = 50, adfurikun = 50, admob = 50;
        int adfurikunReloadSeconds = 60;
    };

    AdsManager();
    ~AdsManager();
    void onCreated() { init(); }

    /// A listener that is set while an ad is ready hears so at once.
    void setAdsInterstitialListener(AdsInterstitialListener* listener);
    void setAdsVideoListener(AdsVideoListener* listener);
    void setAdsClickListener(AdsClickListener* listener) { clickListener_ = listener; }

    // The app's life.

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    /// Whether an ad holds the screen.
    bool isInterrupting() const { return interstitialShowing_ || videoShowing_ || clickRewardPending_; }
    /// No network in use needs these.
    void update(float /*seconds*/, Node* /*node*/) {}
    void showConsentForm() {}
    void onAdsAdmobNativeRecevied(Text, Text, Text, Text, Text) {}

    // Full-screen ads.

    bool isInterstitialReady() const;
    bool isVideoReady() const;
    /// A rewarded video or, failing that, an interstitial. With neither, the video listener hears of a failure.
    void showVideo();
    /// With `force`, even while another interstitial is showing.
    void showInterstitial(bool force = false);
    void showUpgradeInterstitial(bool force = false) { showInterstitial(force); }

    // Banners: all of them, or the one with an id.

    void showBanner(bool mark);
    void hideBanner(bool unmark);
    void showBanner(int id);
    void hideBanner(int id);
    void showNativeRectAT(int id) { java().showATNativeRect(id); }
    void hideNativeRectAT(int id) { java().hideATNativeRect(id); }

    // Ads that are web pages of the maker's server.

    void createWebViewAds(int id, Text address, Size size, Vec2 position = {});
    void showWebViewAds(Node* parent, Vec2 position, bool mark);
    void hideWebViewAds(bool unmark);
    /// Only makes that ad visible where it is.
    void showWebViewAds(int id);
    void hideWebViewAds(int id);
    bool isWebViewAdsVisible(int id) const;

    void createClickAd(int id, Text address, Size size, Vec2 position);
    void showClickAd(Node* parent, int id);
    void hideClickAd();
    void setClickAdReward(bool pending) { clickRewardPending_ = pending; }
    bool getClickAdReward() const { return clickRewardPending_; }
    void onAdsClickOK();
    void onAdsClickNG();

    void initMoreApp();
    void showMoreApp(Node* parent);
    void hideMoreApp();
    void initWebViewIcon();
    void showWebViewIcon(Node* parent, Gravity gravity);
    void hideWebViewIcon();

    // The cross promotion, and the server's ratios.

    void setHasDialogAds(bool allowed) { dialogAdsAllowed_ = allowed; }
    bool getHasDialogAds() const { return dialogAdsAllowed_; }
    void createCrossPromotionAd(std::string address);
    bool isCrossPromotionAdShowing() const;

    void setInterstitialRatio(Text address);
    void setVideoRatio(Text address);
    void setVideoAdfurikunNativeReloadTime(Text address);
    const Ratios& getRatios() const { return ratios_; }

    // Setting the networks up.

    void initAT(Text appKey, Text appId) { java().initAT(appKey, appId); }
    void createInterstitialAT(Text placement, bool flag);
    void createVideoAT(Text placement);
    void createBannerAT(int id, Text placement, const AdFrame& frame, bool flag);
    void createNativeRectAT(int id, Text placement, const AdFrame& frame, bool flag) {
        java().createATNativeRect(id, placement, frame, flag);
    }

    void initAdGeneration() { java().initAdGeneration(); }
    void createBannerAdGeneration(int id, Text unit, const AdFrame& frame, bool flag);
    void initImobile(Text publisherId, Text mediaId) { java().initImobile(publisherId, mediaId); }
    void createInterstitialImobile(Text spot, bool flag) { java().createImobile(spot, flag); }
    void initFluct() { java().initFluct(); }
    void createInterstitialFluct(Text id, bool flag) { java().createInterstitialFluct(id, flag); }
    void createVideoFluct(Text mediaId, Text unitId) { java().createFluctVideo(mediaId, unitId); }
    void initAdmob(Text appId) { java().initAdmob(appId); }
    void createBannerAdmob(int id, Text unit, const AdFrame& frame, bool flag);
    void createInterstitialAdmob(Text unit, bool flag) { java().createAdmobInterstitial(unit, flag); }
    void createVideoAdmob(Text unit) { java().createAdmobVideo(unit); }
    void createVideoAdx(Text unit) { java().createAdxVideo(unit); }

    void initAppLovin() { java().initAppLovin(); }
    void createBannerAppLovin(int id, const AdFrame& frame);
    void createInterstitialAppLovin(bool flag) { java().createAppLovinInterstitial(flag); }
    void createVideoAppLovin() { java().createAppLovinVideo(); }
    void initMintegral(Text appId, Text appKey) { java().initMintegral(appId, appKey); }
    void createBannerMintegral(int id, Text unit, const AdFrame& frame);
    void createInterstitialMintegral(Text first, Text second, bool flag) {
        java().createMintegralInterstitial(first, second, flag);
    }
    void createVideoMintegral(Text unit) { java().createMintegralVideo(unit); }
    void initYomob(Text id) { java().initYomob(id); }
    void createInterstitialYomob(Text first, Text second, bool flag) {
        java().createYomobInterstitial(first, second, flag);
    }
    void createVideoYomob(Text id) { java().createYomobVideo(id); }
    void initNend() { java().initNend(); }
    void createInterstitialNend(Text first, Text second) { java().createNendInterstitial(first, second); }
    void initAdfurikun() { java().initAdfurikun(); }
    void createInterstitialAdfurikun(Text id, bool flag) { java().createAdfurikunInterstitial(id, flag); }
    void createVideoAdfurikun(Text id) { java().createAdfurikunVideo(id); }
    void initVideoAdfurikun(Text id);
    void initAmazon(Text id, bool flag) { java().initAmazon(id, flag); }
    void initOtherAID(Text id) { java().initAID(id); }

    // Showing one network's ad.

    void showInterstitialAT(Text placement, bool force);
    void showInterstitialAdmob(Text unit, bool force);
    void showInterstitialImobile(Text spot, bool force);
    void showInterstitialFluct(Text id, bool force);
    void showInterstitialAdfurikun(Text id, bool force);
    void showInterstitialAppLovin(bool force);
    void showInterstitialMintegral(bool force);
    void showInterstitialYomob(bool force);
    void showInterstitialNend();
    void showVideoAdx();
    void showVideoAdmob();
    void showVideoAppLovin();
    void showVideoMintegral();
    void showVideoAdfurikun();
    void showVideoAT(Text placement) { java().showATVideo(placement); }
    void showVideoFluct() { java().showFluctVideo(); }
    void showVideoYomob() { java().showYomobVideo(); }
    void showOtherAID() { java().showAIDDialog(); }

private:
    bool mayShowInterstitial(bool force) const { return force || !interstitialShowing_; }
    /// Listens to the ads' events, and counts the launch.
    void init();
    void countLaunch();
    /// Silences the game while a full-screen ad of one kind is up.
    void setShowing(bool& flag, bool showing);

    bool paused_ = false;
    bool interstitialShowing_ = false;
    bool videoShowing_ = false;
    bool clickRewardPending_ = false;
    bool dialogAdsAllowed_ = false;
    /// 0 on the first launch, and then 1 to 6 over and over: it picks the app to promote.
    int launchCounter_ = 0;
    Ratios ratios_;
    std::string interstitialPlacement_;
    std::string videoPlacement_;

    AdsInterstitialListener* interstitialListener_ = nullptr;
    AdsVideoListener* videoListener_ = nullptr;
    AdsClickListener* clickListener_ = nullptr;

    std::vector<std::unique_ptr<AdsBanner>> banners_;
    std::vector<std::unique_ptr<AdsWebView>> webViewAds_;
    std::vector<std::unique_ptr<AdsClick>> clickAds_;
    Ref<AdsCrossPromotion> crossPromotion_;
    Ref<WebView> moreApps_;
    Ref<WebView> houseIcon_;
    bool houseIconShown_ = false;
};

}  // namespace quorravel
