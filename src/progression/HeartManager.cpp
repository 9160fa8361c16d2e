/*
 * Measures how long ago the last heart grew back and turns that into hearts due and seconds left.
 * A time server's answer yields a difference that corrects the device's clock while server time is
 * allowed. During a request the status is WaitingForServer and no hearts fall due, so none are
 * granted on a time about to be corrected. The last time and the difference are saved, so both
 * outlast a restart.
 */
#include "progression/HeartManager.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "number/Saturating.h"
#include "save/DataManager.h"
#include "save/SaveText.h"
#include "services/CommonFunction.h"
#include "services/Web.h"

namespace quorravel {

namespace {

constexpr const char* LAST_SAVE_TIME_KEY = "HM_LAST_SAVE_TIME";
constexpr const char* HAS_DIFFERENCE_KEY = "HM_HAS_DT_RECORD";
constexpr const char* DIFFERENCE_KEY = "HM_DIFF_TIME";

std::int64_t deviceTime() {
    return java().getCurrentTime();
}

// Times are stored as text to keep 64 bits; text without a leading number counts as 0, which for
// the last time means no record.
std::int64_t loadSeconds(const char* key) {
    return leadingInt64(DataManager::getInstance().loadData(key, "0")).value_or(0);
}

}  // namespace

HeartManager::HeartManager()
    : lastSaveTime_(loadSeconds(LAST_SAVE_TIME_KEY)),
      hasDifference_(DataManager::getInstance().loadData(HAS_DIFFERENCE_KEY, false)),
      difference_(loadSeconds(DIFFERENCE_KEY)) {}

void HeartManager::setServerInform(const std::string& address, const std::string& page, const std::string& credential) {
    url_ = address.empty() ? "" : address + page;
    credential_ = credential;
}

void HeartManager::setCanGetServerTime(bool allowed) {
    serverAllowed_ = allowed;
    updateServerTime();
}

void HeartManager::updateServerTime() {
    if (serverAllowed_) updateCurrentTimeFromServer();
}

void HeartManager::updateCurrentTimeFromServer() {
    const auto request = authorizedPost(url_, credential_);
    if (waiting_ || !request) return;
    waiting_ = true;
    // The weak reference lets a reply that arrives after this object is gone pass without effect.
    http().send(*request, [self = Weak<HeartManager>(this)](const HttpResponse& response) {
        if (self) self->onServerReply(response);
    });
}

void HeartManager::onServerReply(const HttpResponse& response) {
    // Cleared first, so that a failed request can be repeated and the save below also writes the
    // difference.
    waiting_ = false;
    const auto serverTime = response.succeeded ? leadingInt(response.body) : std::nullopt;
    if (!serverTime) return logWarning("heart", format("error buffer: %s", response.error));

    // With the device at 1000 and the server at 900 the difference is 100. A last heart timed at
    // 950 by the device then becomes 850, and the 50 seconds since it are kept.
    difference_ = deviceTime() - *serverTime;
    // Until the first answer, the last heart was timed by the device.
    if (!hasDifference_ && lastSaveTime_ != 0) lastSaveTime_ -= difference_;
    hasDifference_ = true;
    save();
}

std::int64_t HeartManager::now() const {
    return deviceTime() - (serverAllowed_ && hasDifference_ ? difference_ : 0);
}

HeartManager::Status HeartManager::getStatus() const {
    if (waiting_) return Status::WaitingForServer;
    return lastSaveTime_ == 0 ? Status::NoRecord : Status::Running;
}

int HeartManager::getNewHeartsCount(int secondsPerHeart) const {
    if (getStatus() != Status::Running || secondsPerHeart <= 0) return 0;
    // At 1800 seconds per heart, 4000 seconds give 2 hearts. A clock set back gives a negative
    // count, which is raised to 0.
    return std::max(saturatingAdd(0, (now() - lastSaveTime_) / secondsPerHeart), 0);
}

int HeartManager::getSecondsToNextHeart(int secondsPerHeart) const {
    // If 600 of 1800 seconds have passed, 1200 remain; the result turns negative once a heart is
    // overdue.
    return waiting_ ? 0 : saturatingAdd(secondsPerHeart, lastSaveTime_ - now());
}

void HeartManager::addLastSaveTime(int hearts, int secondsPerHeart) {
    lastSaveTime_ += static_cast<std::int64_t>(hearts) * secondsPerHeart;
    save();
}

void HeartManager::saveToCurrentTime() {
    lastSaveTime_ = now();
    save();
}

void HeartManager::save() const {
    DataManager& saves = DataManager::getInstance();
    saves.saveData(LAST_SAVE_TIME_KEY, std::to_string(lastSaveTime_));
    // The difference changes only when a reply arrives, so there is nothing new to write while one
    // is awaited.
    if (waiting_) return;
    saves.saveData(HAS_DIFFERENCE_KEY, hasDifference_);
    saves.saveData(DIFFERENCE_KEY, std::to_string(difference_));
}

}  // namespace quorravel
