/*
 * Offers the app's Java methods as typed C++ calls and lets the game set handlers for events that
 * Java raises. Nearly all operations go through the private template call, which packs the
 * arguments, has invoke spell the signature and run the method, and turns the answer into the
 * wanted C++ type. The event setters are defined in the .cpp file, where handlers become native
 * methods. The class keeps no record of what was initialised, created or shown, so it enforces no
 * order between the init, create, ready and show calls of an ad network; that is up to the caller.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"
#include "services/JavaBackend.h"

namespace quorravel {

/// Where a banner goes, in design points, with what the Java side needs to turn those into pixels.
struct AdFrame {
    // The four fields go to Java flat, x and y first and then each width and height, in the order
    // declared here.
    Vec2 position;
    Size size;
    Size screenSize;
    Size pixelSize;
};

/// What to do on each event of a full-screen ad.
struct AdEventHandlers {
    // Each is registered under the ad kind's prefix and its own name, so ready of a video ad
    // answers onAdsVideoReady. An empty one is registered too, and its events are dropped.
    std::function<void()> ready, started, reward, closed, failed;
};

/// The game's one door to the app's Java side. Each operation calls the Java method that it names, with the signature
/// that its C++ types spell. Where that method cannot be reached, nothing happens and the result is false, 0 or empty.
class CommonFunction : public Singleton<CommonFunction> {
public:
    using Text = const std::string&;
    using CommonHandler = std::function<void(std::string key, std::string value)>;
    using PermissionHandler = std::function<void(int type, bool granted)>;
    using DownloadStateHandler = std::function<void(int state)>;
    using DownloadProgressHandler = std::function<void(std::int64_t, std::int64_t, std::int64_t, float)>;
    using AdmobNativeHandler = std::function<void(Text, Text, Text, Text, Text)>;

    // Events from Java. Whichever thread raises them, the handlers run on the game loop, in order. Any may be empty.

    void setCommonCallback(CommonHandler handler);
    void setPermissionCallback(PermissionHandler handler);
    // The two handlers become separate native methods, and Java is told true only when both were
    // registered.
    void setDownloadCallback(DownloadStateHandler onState, DownloadProgressHandler onProgress);
    // Registers the native methods without a call to Java, whereas the video setter also reports
    // the outcome there.
    void setAdsInterstitialCallback(const AdEventHandlers& handlers);
    void setAdsVideoCallback(const AdEventHandlers& handlers);
    void setAdsAdmobNativeCallback(AdmobNativeHandler handler) { admobNativeHandler_ = std::move(handler); }

    // Session, permissions and expansion files.

    void setAppSession(bool active) { call("setAppSession", active); }
    bool getAppSession() { return call<bool>("getAppSession"); }
    bool checkPermissionReadExternal() { return call<bool>("checkPermissionReadExternal"); }
    void grantPermissionReadExternal() { call("grantPermissionReadExternal"); }
    void grantPermissionWriteExternal() { call("grantPermissionWriteExternal"); }
    // False can also mean that Java gave no answer; the caller cannot tell the two apart. The same
    // holds for the other yes-or-no questions in this class.
    bool checkExpansionFiles() { return call<bool>("checkExpansionFiles"); }
    void downloadExpansionFiles() { call("downloadExpansionFiles"); }

    // The device and the build.

    std::string getPackageName() { return call<std::string>("getPackageName"); }
    std::string getPackageVersion() { return call<std::string>("getPackageVersion"); }
    std::string getOSVersion() { return call<std::string>("getOSVersion"); }
    std::string getModelName() { return call<std::string>("getModelName"); }
    std::string getCountryCode() { return call<std::string>("getCountryCode"); }
    /// The advertising id.
    std::string getADID() { return call<std::string>("getADID"); }
    // Gives the same value as getADID, so code written for either name agrees.
    std::string getIDFA() { return getADID(); }
    /// Seconds since 1970.
    std::int64_t getCurrentTime() { return call<std::int64_t>("getCurrentTime"); }
    bool isAppInstalled(Text package) { return call<bool>("isAppInstalled", package); }
    bool isTablet() { return call<bool>("isTablet"); }
    bool isGoogleApiAvailable() { return call<bool>("isGoogleApiAvailable"); }
    bool isChinaRelease() { return call<bool>("isChinaRelease"); }

    // The loading indicator and dialogs.

    void initLoadingIndicator() { call("initLoadingIndicator"); }
    void showLoadingIndicator(Text text) { call("showLoadingIndicator", text); }
    void hideLoadingIndicator() { call("hideLoadingIndicator"); }
    // Calls the Java method showDialogAds, so both C++ names open the same dialog. All five
    // parameters are text, and only their order tells title, message, buttons and link apart.
    void showAlert(Text title, Text message, Text firstButton, Text secondButton, Text link) {
        call("showDialogAds", title, message, firstButton, secondButton, link);
    }
    void showDialogAds(Text title, Text message, Text firstButton, Text secondButton, Text link) {
        showAlert(title, message, firstButton, secondButton, link);
    }

    // Local notifications.

    bool checkNotificationPermission() { return call<bool>("checkNotificationPermission"); }
    /// Android has nothing to ask.
    void grantNotificationPermission() {}
    bool registerNotification() { return call<bool>("registerNotification"); }
    void unregisterNotification() { call("unregisterNotification"); }
    // Minutes and seconds go over as two separate numbers, with no range check and no conversion
    // into one another.
    void scheduleNotification(Text message, Text detail, int minutes, int seconds, bool flag, int number) {
        call("scheduleNotification", message, detail, minutes, seconds, flag, number);
    }
    bool isNotificationScheduled(Text id) { return call<bool>("isNotificationScheduled", id); }
    // One string, exactly as Java built it; nothing here splits it. An empty one may mean no
    // answer as well as no content.
    std::string getScheduledNotifications() { return call<std::string>("getScheduledNotifications"); }
    void cancelNotification(Text id) { call("cancelNotification", id); }
    void cancelAllNotifications() { call("cancelAllNotifications"); }

    // Sharing and mail.

    void initGameShare() { call("initGameShare"); }
    // The order here is the order that Java receives, and with four texts in a row the compiler
    // does not notice a swap.
    void setGameShareInfo(Text text, Text link, Text hashtag, Text image) {
        call("setGameShareInfo", text, link, hashtag, image);
    }
    void showGameShare() { call("showGameShare"); }
    void showGameShareMail(Text address, Text subject, Text body) { call("showGameShareMail", address, subject, body); }
    /// The system's share sheet offers these networks itself.
    void showGameShareTwitter() {}
    void showGameShareFacebook() {}
    void showGameShareLine() {}
    void showGameShareInstagram() {}
    void showGameShareWeibo() {}

    // Analytics.

    void logAchieveLevelEvent(Text name) { call("logAchieveLevelEvent", name); }
    void logEvent(Text name) { call("logEvent", name); }
    // Java is searched for this exact spelling, so the name has to change on both sides or on
    // neither. The three overloads share it and differ in the signature alone.
    void tenjinCustomTracking(Text name) { call("tenjinCustemEventTracking", name); }
    void tenjinCustomTracking(Text name, Text value) { call("tenjinCustemEventTracking", name, value); }
    // Other numbers land here by conversion, so a value of 2.9 is reported as 2. A string literal
    // goes to the text overload.
    void tenjinCustomTracking(Text name, int value) { call("tenjinCustemEventTracking", name, value); }

    // Ad consent and loading.

    void initAdsConsent() { call("initAdsConsent"); }
    void updateAdsConsentInfo() { call("updateAdsConsentInfo"); }
    void showAdsConsentForm() { call("showAdsConsentForm"); }
    // Pausing and resuming are plain messages: nothing on this side counts them, so nested pauses
    // are not balanced here.
    void pauseAdsLoading() { call("pauseAdsLoading"); }
    void resumeAdsLoading() { call("resumeAdsLoading"); }

    // AnyThink.

    void initAT(Text appKey, Text appId) { call("initAT", appKey, appId); }
    void createATInterstitial(Text placement, bool flag) { call("createATInterstitial", placement, flag); }
    bool isATInterstitialReady(Text placement) { return call<bool>("isATInterstitialReady", placement); }
    void showATInterstitial(Text placement, bool force) { call("showATInterstitial", placement, force); }
    void createATVideo(Text placement) { call("createATVideo", placement); }
    bool isATVideoReady(Text placement) { return call<bool>("isATVideoReady", placement); }
    void showATVideo(Text placement) { call("showATVideo", placement); }
    // Java gets ten arguments: the slot, the placement and the frame's eight values. The last
    // parameter is not sent.
    void createATBanner(int slot, Text placement, const AdFrame& frame, bool /*flag*/) {
        call("createATBanner", slot, placement, frame);
    }
    void showATBanner(int slot) { call("showATBanner", slot); }
    void hideATBanner(int slot) { call("hideATBanner", slot); }
    // The Java name is createATNativeBanner, while showing and hiding use showATNative and
    // hideATNative. The slot is the one value that all three calls share.
    void createATNative(int slot, Text placement, const AdFrame& frame, bool /*flag*/) {
        call("createATNativeBanner", slot, placement, frame);
    }
    void showATNative(int slot) { call("showATNative", slot); }
    void hideATNative(int slot) { call("hideATNative", slot); }
    // Sends y alone. Unlike at creation, no screen or pixel size goes with it.
    void changeATPosY(int slot, float y) { call("changeATPosY", slot, y); }
    void createATNativeRect(int slot, Text placement, const AdFrame& frame, bool /*flag*/) {
        call("createATNativeRect", slot, placement, frame);
    }
    // The rect kind has Java methods of its own, so the same slot number passed to showATNative is
    // a different request.
    void showATNativeRect(int slot) { call("showATNativeRect", slot); }
    void hideATNativeRect(int slot) { call("hideATNativeRect", slot); }

    // AdMob and AdX.

    void initAdmob(Text appId) { call("initAdmob", appId); }
    void showAdMobTestSuite(Text appId) { call("showAdMobTestSuite", appId); }
    // Java gets eleven arguments, with the flag after the frame's eight values. A flag placed
    // elsewhere would change the signature and miss the method.
    void createAdmobBanner(int slot, Text unit, const AdFrame& frame, bool flag) {
        call("createAdmobBanner", slot, unit, frame, flag);
    }
    void showAdmobBanner(int slot) { call("showAdmobBanner", slot); }
    void hideAdmobBanner(int slot) { call("hideAdmobBanner", slot); }
    void createAdmobInterstitial(Text unit, bool flag) { call("createAdmobInterstitial", unit, flag); }
    bool isAdmobInterstitialReady(Text unit) { return call<bool>("isAdmobInterstitialReady", unit); }
    void showAdmobInterstitial(Text unit, bool force) { call("showAdmobInterstitial", unit, force); }
    void createAdmobVideo(Text unit) { call("createAdmobVideo", unit); }
    void createAdxVideo(Text unit) { call("createAdxVideo", unit); }
    // Asks without a unit, although creation takes one, so the answer cannot be tied to a
    // particular unit. Interstitials are asked about by unit.
    bool isAdmobVideoReady() { return call<bool>("isAdmobVideoReady"); }
    bool isAdxVideoReady() { return call<bool>("isAdxVideoReady"); }
    void showAdmobVideo() { call("showAdmobVideo"); }
    void showAdxVideo() { call("showAdxVideo"); }
    void createAdmobNative() {}

    // AdGeneration.

    void initAdGeneration() { call("initAdGeneration"); }
    void createAdGenerationBanner(int slot, Text unit, const AdFrame& frame, bool flag) {
        call("createAdGenerationBanner", slot, unit, frame, flag);
    }
    void showAdGenerationBanner(int slot) { call("showAdGenerationBanner", slot); }
    void hideAdGenerationBanner(int slot) { call("hideAdGenerationBanner", slot); }

    // i-mobile.

    void initImobile(Text publisherId, Text mediaId) { call("initImobile", publisherId, mediaId); }
    void createImobile(Text spot, bool flag) { call("createImobile", spot, flag); }
    bool isImobileReady(Text spot) { return call<bool>("isImobileReady", spot); }
    void showImobile(Text spot, bool force) { call("showImobile", spot, force); }

    // Fluct.

    void initFluct() { call("initFluct"); }
    // Interstitials are named by id in all three calls, whereas the video below passes its ids
    // only at creation.
    void createInterstitialFluct(Text id, bool flag) { call("createInterstitialFluct", id, flag); }
    bool isInterstitialFluctReady(Text id) { return call<bool>("isInterstitialFluctReady", id); }
    void showInterstitialFluct(Text id, bool force) { call("showInterstitialFluct", id, force); }
    void createFluctVideo(Text mediaId, Text unitId) { call("createFluctVideo", mediaId, unitId); }
    bool isFluctVideoReady() { return call<bool>("isFluctVideoReady"); }
    void showFluctVideo() { call("showFluctVideo"); }

    // AppLovin.

    void initAppLovin() { call("initAppLovin"); }
    // Nine arguments: no unit goes along, so the slot alone tells one banner from another.
    void createAppLovinBanner(int slot, const AdFrame& frame) { call("createAppLovinBanner", slot, frame); }
    void showAppLovinBanner(int slot) { call("showAppLovinBanner", slot); }
    void hideAppLovinBanner(int slot) { call("hideAppLovinBanner", slot); }
    void createAppLovinInterstitial(bool flag) { call("createAppLovinInterstitial", flag); }
    bool isAppLovinInterstitialReady() { return call<bool>("isAppLovinInterstitialReady"); }
    void showAppLovinInterstitial(bool force) { call("showAppLovinInterstitial", force); }
    void createAppLovinVideo() { call("createAppLovinVideo"); }
    bool isAppLovinVideoReady() { return call<bool>("isAppLovinVideoReady"); }
    void showAppLovinVideo() { call("showAppLovinVideo"); }

    // Mintegral.

    void initMintegral(Text appId, Text appKey) { call("initMintegral", appId, appKey); }
    void createMintegralBanner(int slot, Text unit, const AdFrame& frame) {
        call("createMintegralBanner", slot, unit, frame);
    }
    void showMintegralBanner(int slot) { call("showMintegralBanner", slot); }
    void hideMintegralBanner(int slot) { call("hideMintegralBanner", slot); }
    // The ids are given only here; the ready and show calls pass none.
    void createMintegralInterstitial(Text firstId, Text secondId, bool flag) {
        call("createMintegralInterstitial", firstId, secondId, flag);
    }
    bool isMintegralInterstitialReady() { return call<bool>("isMintegralInterstitialReady"); }
    void showMintegralInterstitial(bool force) { call("showMintegralInterstitial", force); }
    void createMintegralVideo(Text unit) { call("createMintegralVideo", unit); }
    bool isMintegralVideoReady() { return call<bool>("isMintegralVideoReady"); }
    void showMintegralVideo() { call("showMintegralVideo"); }

    // Yomob.

    void initYomob(Text id) { call("initYomob", id); }
    void createYomobBanner(int slot, Text unit, const AdFrame& frame) { call("createYomobBanner", slot, unit, frame); }
    void showYomobBanner(int slot) { call("showYomobBanner", slot); }
    void hideYomobBanner(int slot) { call("hideYomobBanner", slot); }
    void createYomobInterstitial(Text firstId, Text secondId, bool flag) {
        call("createYomobInterstitial", firstId, secondId, flag);
    }
    bool isYomobInterstitialReady() { return call<bool>("isYomobInterstitialReady"); }
    void showYomobInterstitial(bool force) { call("showYomobInterstitial", force); }
    void createYomobVideo(Text id) { call("createYomobVideo", id); }
    bool isYomobVideoReady() { return call<bool>("isYomobVideoReady"); }
    void showYomobVideo() { call("showYomobVideo"); }
    void showYomobTestView() { call("showYomobTestView"); }

    // Nend.

    void initNend() { call("initNend"); }
    // This class has no ready question for this kind, and showing it returns nothing, so a caller
    // gets no sign from here that it appeared.
    void createNendInterstitial(Text firstId, Text secondId) { call("createNendInterstitial", firstId, secondId); }
    void showNendInterstitial() { call("showNendInterstitial"); }
    // Four ids of one type in a row: they reach Java in this order, and mixing them up still
    // compiles.
    void createNendInterstitialVideo(Text firstId, Text secondId, Text thirdId, Text fourthId, bool flag) {
        call("createNendInterstitialVideo", firstId, secondId, thirdId, fourthId, flag);
    }
    bool isNendInterstitialVideoReady(Text id) { return call<bool>("isNendInterstitialVideoReady", id); }
    // Takes a single id, as the ready question does, although creation took four. Nothing here
    // checks it against those.
    void showNendInterstitialVideo(Text id, bool force) { call("showNendInterstitialVideo", id, force); }
    void createNendFullBoard(Text firstId, Text secondId, bool flag) {
        call("createNendFullBoard", firstId, secondId, flag);
    }
    bool isNendFullBoardReady(Text id) { return call<bool>("isNendFullBoardReady", id); }
    void showNendFullBoard(Text id, bool force) { call("showNendFullBoard", id, force); }

    // Adfurikun.

    void initAdfurikun() { call("initAdfurikun"); }
    void createAdfurikunInterstitial(Text id, bool flag) { call("createAdfurikunInterstitial", id, flag); }
    bool isAdfurikunInterstitialReady(Text id) { return call<bool>("isAdfurikunInterstitialReady", id); }
    void showAdfurikunInterstitial(Text id, bool force) { call("showAdfurikunInterstitial", id, force); }
    void createAdfurikunVideo(Text id) { call("createAdfurikunVideo", id); }
    bool isAdfurikunVideoReady() { return call<bool>("isAdfurikunVideoReady"); }
    void showAdfurikunVideo() { call("showAdfurikunVideo"); }
    // Nine arguments: the id and the frame's eight values. There is no slot, so the show and hide
    // calls do not say which video they mean.
    void createAdfurikunNativeVideo(Text id, const AdFrame& frame) { call("createAdfurikunNativeVideo", id, frame); }
    void showAdfurikunNativeVideo() { call("showAdfurikunNativeVideo"); }
    void hideAdfurikunNativeVideo() { call("hideAdfurikunNativeVideo"); }

    // Amazon and AID.

    void initAmazon(Text id, bool flag) { call("initAmazon", id, flag); }
    void showAmazon() { call("showAmazon"); }
    void hideAmazon() { call("hideAmazon"); }
    void showAmazonDialog() { call("showAmazonDialog"); }
    void initAID(Text id) { call("initAID", id); }
    void startAIDLoading() { call("startAIDLoading"); }
    void stopAIDLoading() { call("stopAIDLoading"); }
    void showAIDDialog() { call("showAIDDialog"); }

private:
    // The signature follows from the C++ types of the arguments and of Result. Changing a
    // parameter from int to float therefore turns (I) into (F) and asks Java for a different
    // overload, so both sides must change together.
    template <class Result = void, class... Args>
    static Result call(const char* method, const Args&... args) {
        // The fold below appends from left to right, which keeps the order of the C++ call. An
        // AdFrame picks its own overload and spreads into eight arguments; any other value becomes
        // one.
        JavaArguments arguments;
        (append(arguments, args), ...);
        const JavaValue result = invoke(method, std::move(arguments), JAVA_TYPE<Result>);
        // A void call has no value to take out, and std::get for void would not compile, so the
        // branch is dropped for it.
        if constexpr (!std::is_void_v<Result>) {
            // The type is tested first because std::get throws on a mismatch; an answer of another
            // type becomes false, 0 or an empty string.
            return std::holds_alternative<Result>(result) ? std::get<Result>(result) : Result{};
        }
    }
    // The value is converted to a JavaValue on the way in, and the type it then holds decides its
    // part of the signature.
    static void append(JavaArguments& arguments, const JavaValue& value);
    static void append(JavaArguments& arguments, const AdFrame& frame);
    // Not a template, so its body can stay in the .cpp file and users of this header do not need
    // the plugin header. The arguments come by value because they are moved on into the call.
    static JavaValue invoke(const char* method, JavaArguments arguments, const char* resultType);

    AdmobNativeHandler admobNativeHandler_;
};

/// Short for the one bridge.
inline CommonFunction& java() {
    return CommonFunction::getInstance();
}

}  // namespace quorravel
