/*
 * Passes the platform's ad events on to the game's listeners, chooses which network shows a
 * full-screen ad, and fetches ad settings from the server. init hooks up the callbacks; the events
 * that begin or end an ad also go through setShowing, which pauses or resumes the sound. showVideo
 * and showInterstitial choose by the device's language. Listeners are held as plain pointers, so
 * each must be replaced or set to null before its object dies.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <limits>

#include "engine/Platform.h"
#include "save/DataManager.h"
#include "services/AudioManager.h"
#include "services/Web.h"
#include "services/ads/AdsBanner.h"
#include "services/ads/AdsCrossPromotion.h"
#include "services/ads/AdsWebView.h"

namespace quorravel {

namespace {

constexpr const char* KEY_ADS_CROSSPROMOTION_LC = "KEY_ADS_CROSSPROMOTION_LC";
constexpr int LAUNCH_CYCLE = 6;
// The weight a network gets when the server's reply has none for it.
constexpr int EVEN_SHARE = 50;

bool isJapaneseDevice() {
    return platform().deviceLanguage() == LanguageType::Japanese;
}

template <class Listener>
void tell(Listener* listener, void (Listener::*event)()) {
    // Events that arrive while no listener is set are dropped.
    if (listener) (listener->*event)();
}

}  // namespace

AdsManager::AdsManager() {
    // Starts with empty callbacks. init fills in those for interstitials and videos, while the
    // native one stays null.
    java().setAdsAdmobNativeCallback(nullptr);
    java().setAdsInterstitialCallback({});
    java().setAdsVideoCallback({});
}

// Defined here because the unique_ptr members need complete types, which the header only declares.
AdsManager::~AdsManager() = default;

void AdsManager::init() {
    using Interstitial = AdsInterstitialListener;
    using Video = AdsVideoListener;
    // A handler that passes an event on and, for those that begin or end an ad, notes whether one is showing now.
    const auto relay = [this](auto& listener, auto event, bool* flag = nullptr, bool showing = false) {
        // The listener member is captured by reference and read when the event comes, so a
        // listener set after init is heard too. A copy would keep the null of that moment.
        return [this, &listener, event, flag, showing] {
            // Noted before the listener is told, so a listener that asks isInterrupting() gets the
            // new state.
            if (flag) setShowing(*flag, showing);
            tell(listener, event);
        };
    };

    java().setAdsInterstitialCallback({
        .ready = relay(interstitialListener_, &Interstitial::onAdsInterstitialReady),
        .started = relay(interstitialListener_, &Interstitial::onAdsInterstitialStarted, &interstitialShowing_, true),
        .reward = relay(interstitialListener_, &Interstitial::onAdsInterstitialReward),
        .closed = relay(interstitialListener_, &Interstitial::onAdsInterstitialClosed, &interstitialShowing_, false),
        .failed = relay(interstitialListener_, &Interstitial::onAdsInterstitialFailed, &interstitialShowing_, false),
    });
    java().setAdsVideoCallback({
        .ready = relay(videoListener_, &Video::onAdsVideoReady),
        .started = relay(videoListener_, &Video::onAdsVideoStarted, &videoShowing_, true),
        .reward = relay(videoListener_, &Video::onAdsVideoReward),
        .closed = relay(videoListener_, &Video::onAdsVideoClosed, &videoShowing_, false),
        .failed = relay(videoListener_, &Video::onAdsVideoFailed, &videoShowing_, false),
    });
    countLaunch();
}

void AdsManager::countLaunch() {
    DataManager& save = DataManager::getInstance();
    const int last = std::max(save.loadData(KEY_ADS_CROSSPROMOTION_LC, -1), -1);
    // Without a save, -1 gives 0. A saved 5 gives 6, and 6 or more wraps to 1, so 0 does not come
    // round again.
    launchCounter_ = last < LAUNCH_CYCLE ? last + 1 : 1;
    save.saveData(KEY_ADS_CROSSPROMOTION_LC, launchCounter_);
}

void AdsManager::setShowing(bool& flag, bool showing) {
    // The flag is one of the two members tested below, so it must be written first. If a video
    // closes while an interstitial is still up, the sound stays off.
    flag = showing;
    if (showing) {
        AudioManager::getInstance().pauseAll();
    } else if (!interstitialShowing_ && !videoShowing_ && !paused_) {
        // In the background the sound stays off: the return to the foreground resumes it.
        AudioManager::getInstance().resumeAll();
    }
}

void AdsManager::setAdsInterstitialListener(AdsInterstitialListener* listener) {
    interstitialListener_ = listener;
    // The listener can be called before this setter returns, so it must be able to take the event
    // by then.
    if (listener && isInterstitialReady()) listener->onAdsInterstitialReady();
}

void AdsManager::setAdsVideoListener(AdsVideoListener* listener) {
    videoListener_ = listener;
    if (listener && isVideoReady()) listener->onAdsVideoReady();
}

void AdsManager::pause() {
    paused_ = true;
    java().pauseAdsLoading();
}

void AdsManager::resume() {
    paused_ = false;
    java().resumeAdsLoading();
}

bool AdsManager::isInterstitialReady() const {
    return java().isAdfurikunInterstitialReady("") || java().isAdmobInterstitialReady("") ||
           java().isNendInterstitialVideoReady("") || java().isNendFullBoardReady("") || java().isImobileReady("") ||
           java().isATInterstitialReady(interstitialPlacement_);
}

bool AdsManager::isVideoReady() const {
    const bool japanese = isJapaneseDevice();
    // Fluct and Adx count only on a Japanese device, the one kind on which showVideo uses them.
    // The AdMob interstitial counts because showVideo falls back on it there.
    return (japanese && java().isFluctVideoReady()) || java().isAdmobVideoReady() ||
           java().isAdmobInterstitialReady("") || (japanese && java().isAdxVideoReady());
}

void AdsManager::showVideo() {
    if (isJapaneseDevice()) {
        // The order is the preference: the first network that is ready shows its ad and ends the
        // method, and an interstitial is the last resort.
        if (java().isAdxVideoReady()) return showVideoAdx();
        if (java().isFluctVideoReady()) return showVideoFluct();
        if (java().isAdmobInterstitialReady("")) return showInterstitial(true);
    } else {
        if (java().isATVideoReady(videoPlacement_)) return showVideoAT(videoPlacement_);
        if (java().isATInterstitialReady(interstitialPlacement_)) return showInterstitial(true);
    }
    // The readiness tests ask more networks than are used here, and the menu that asked is waiting for an answer.
    tell(videoListener_, &AdsVideoListener::onAdsVideoFailed);
}

void AdsManager::showInterstitial(bool force) {
    if (isJapaneseDevice()) {
        showInterstitialAdmob("", force);
    } else {
        showInterstitialAT(interstitialPlacement_, force);
    }
}

void AdsManager::onAdsClickOK() {
    // Both outcomes clear this, or isInterrupting() would stay true after the click ad is done. It
    // happens before the listener is told.
    clickRewardPending_ = false;
    tell(clickListener_, &AdsClickListener::onAdsClickOK);
}

void AdsManager::onAdsClickNG() {
    clickRewardPending_ = false;
    tell(clickListener_, &AdsClickListener::onAdsClickNG);
}

void AdsManager::setInterstitialRatio(Text address) {
    fetchJsonObject(address, "InterstitialRatio", [this](const Json& reply) {
        // The defaults in ratios_ stand until a reply arrives; this request and the one for videos
        // fill different fields.
        ratios_.nend = reply["nend"].asInt(EVEN_SHARE);
        ratios_.imobile = reply["imobile"].asInt(EVEN_SHARE);
    });
}

void AdsManager::setVideoRatio(Text address) {
    fetchJsonObject(address, "VideoRatio", [this](const Json& reply) {
        ratios_.adfurikun = reply["adfurikun"].asInt(EVEN_SHARE);
        ratios_.admob = reply["admob"].asInt(EVEN_SHARE);
    });
}

void AdsManager::setVideoAdfurikunNativeReloadTime(Text address) {
    fetchJsonObject(address, "VideoNativeAdfurikunReloadTime", [this](const Json& reply) {
        const int minutes = reply["adfuriInterval"].asInt(7);
        // Minutes become seconds: the default 7 gives 420. Negative values become 0, and the upper
        // bound keeps the multiplication by 60 from overflowing an int.
        ratios_.adfurikunReloadSeconds = std::clamp(minutes, 0, std::numeric_limits<int>::max() / 60) * 60;
    });
}

void AdsManager::createCrossPromotionAd(std::string address) {
    // Ads must first be allowed through setHasDialogAds. The first launch, with counter 0, shows
    // none, which also keeps the subtraction below from going under zero.
    if (!dialogAdsAllowed_ || launchCounter_ == 0) return;
    // Appended with "&", so the address must already contain a query.
    if (java().isChinaRelease()) address += "&s=taptap";
    fetchJsonObject(address, "CrossPromotionAdJson", [this](const Json& reply) {
        std::vector<Json> apps{reply["App1"], reply["App2"], reply["App3"]};
        // The server may offer fewer than three apps; gaps are closed up, so that the choice below
        // falls on a real entry.
        std::erase_if(apps, [](const Json& app) { return !app.isObject(); });
        if (apps.empty()) return;

        // With three apps, counter 5 gives (5 - 1) % 3 = 1, the second app. A cycle of 6 divides
        // evenly by one, two or three apps, so the rotation does not jump when the counter wraps.
        const Json& app = apps[(launchCounter_ - 1) % apps.size()];
        // An ad that is still up is hidden first, because the assignment below gives up the
        // reference through which it could be hidden.
        if (isCrossPromotionAdShowing()) crossPromotion_->hide();
        crossPromotion_ = create<AdsCrossPromotion>(app["img"].asString(), app["URL"].asString());
    });
}

bool AdsManager::isCrossPromotionAdShowing() const {
    return crossPromotion_ && crossPromotion_->isShowing();
}

}  // namespace quorravel
