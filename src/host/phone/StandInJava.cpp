/*
 * Answers the game's calls to Java on a desktop machine. Each call is logged, then looked up among
 * the scripted answers, the device facts and the ad readiness; only what none of these settles is
 * performed as an action. Results that a phone would report later come back through raise(), which
 * runs the handler that the game registered under that name.
 */
#include "host/phone/StandInJava.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <optional>

#include "engine/Platform.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "host/phone/AdCard.h"

namespace quorravel {

namespace {

constexpr std::size_t CALLS_KEPT = 4096;

/// The "JP" of a locale such as "ja_JP.UTF-8".
std::string countryCode() {
    // The first variable with an underscore decides. With LC_ALL=C and LANG=ja_JP.UTF-8 the first
    // has none and the last gives "JP"; with none at all the code is empty.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        if (const auto mark = locale.find('_'); mark != std::string::npos) return locale.substr(mark + 1, 2);
    }
    return {};
}

/// The shapes on which the game keeps its design height and grows sideways.
bool isTabletShaped(Size frame) {
    // An upright frame passes below 3 to 2: 768 by 1024 is 1.33 and passes, 1080 by 1920 is 1.78
    // and does not.
    return frame.width > frame.height ? frame.width / frame.height >= 1.5f : frame.height / frame.width < 1.5f;
}

utsname systemName() {
    // Zeroed first, so that the names are empty texts should uname fail.
    utsname name{};
    uname(&name);
    return name;
}

std::optional<JavaValue> deviceFact(const std::string& method) {
    if (method == "getCurrentTime") return calendar().now();
    if (method == "getPackageName") return "com.lindqvale.quorravel";
    if (method == "getPackageVersion") return QUORRAVEL_VERSION;
    if (method == "getOSVersion") return std::string(systemName().sysname) + " " + systemName().release;
    if (method == "getModelName") return std::string(systemName().machine);
    if (method == "getCountryCode") return countryCode();
    if (method == "isTablet") return isTabletShaped(director().getView().getFrameSize());
    if (method == "checkNotificationPermission" || method == "registerNotification") return true;
    // No value means that this is not a device fact, which lets call() go on to the other cases.
    return std::nullopt;
}

void openMail(const std::string& address, const std::string& subject, const std::string& body) {
    // Subject and body are encoded so that a space or an ampersand in them cannot break up the
    // query.
    platform().openUrl(
        format("mailto:%s?subject=%s&body=%s", address, Url::percentEncode(subject), Url::percentEncode(body)));
}

}  // namespace

JavaValue StandInJava::call(const JavaCall& call) {
    // At 8192 calls the older half goes at once, so the latest 4096 are there to look at without
    // an erase on every call.
    if (calls.size() >= 2 * CALLS_KEPT) calls.erase(calls.begin(), calls.begin() + CALLS_KEPT);
    calls.push_back(call);

    // A scripted answer comes before everything built in and also prevents the action: with one
    // for "showAdxVideo", no card appears and no event is raised.
    if (const auto answer = answers.find(call.method); answer != answers.end()) return answer->second;
    if (const auto fact = deviceFact(call.method)) return *fact;
    // An ad that is going to fail still counts as ready, so that the game gets as far as showing
    // it.
    if (call.method.ends_with("Ready")) return adOutcome != AdOutcome::None;
    perform(call);
    return {};
}

void StandInJava::perform(const JavaCall& call) {
    const std::string& method = call.method;
    // A missing argument or one of another type throws. Only the branch that matches reads its
    // arguments.
    const auto text = [&](int index) { return std::get<std::string>(call.arguments.at(index)); };
    const auto number = [&](int index) { return std::get<int>(call.arguments.at(index)); };

    if (method == "showAdxVideo" || method == "showFluctVideo" || method == "showATVideo") {
        showAd("onAdsVideo");
    } else if (method == "showAdmobInterstitial" || method == "showATInterstitial") {
        showAd("onAdsInterstitial");
    } else if (method == "showGameShareMail") {
        openMail(text(0), text(1), text(2));
    } else if (method == "setGameShareInfo") {
        // Kept for showGameShare, which brings no picture of its own.
        sharedImage_ = text(3);
    } else if (method == "showGameShare") {
        logInfo("share", "The screenshot is at " + sharedImage_);
        // The handler runs before the game's call returns.
        raise("onCommonCallback", {"GameShare", "1"});
    } else if (method == "scheduleNotification") {
        logInfo("notification", format("In %d:%02d: %s", number(2), number(3), text(0)));
    } else if (method == "tenjinCustemEventTracking" || method == "logEvent" || method == "logAchieveLevelEvent") {
        logInfo("analytics", text(0));
    }
}

void StandInJava::showAd(const std::string& events) {
    // Without an ad the failure is raised at once, and neither a start nor a close is reported.
    if (adOutcome == AdOutcome::None || adOutcome == AdOutcome::Fail) return raise(events + "Failed");
    raise(events + "Started");
    // The outcome is settled when the ad starts, so changing adOutcome while the card is up has no
    // effect on it. The callback holds this object, which must therefore outlive the card.
    director().getOverlay().add<AdCard>([this, events, rewarded = adOutcome == AdOutcome::Reward] {
        // The reward comes before the close, so it is already known when the game hears that the
        // ad is over.
        if (rewarded) raise(events + "Reward");
        raise(events + "Closed");
    });
}

bool StandInJava::registerNative(JavaNative native) {
    const std::string method = native.method;
    // Registering a name again replaces its handler.
    natives_[method] = std::move(native);
    return true;
}

void StandInJava::raise(const std::string& native, const JavaArguments& arguments) const {
    // An event for which nothing is registered is dropped.
    if (const auto found = natives_.find(native); found != natives_.end()) found->second.handler(arguments);
}

}  // namespace quorravel
