/*
 * Takes the time at a pause, a resume or a refresh, from the device or from a server, and passes
 * it to one listener. Both sources are turned into a SmartTime and meet in record, which decides
 * what to keep and whom to tell. The server's answer comes through a callback, so the time may be
 * noted later than the event.
 */
#include "progression/TimeManager.h"

#include "engine/base/Calendar.h"
#include "engine/net/HttpClient.h"
#include "save/SaveText.h"

namespace quorravel {

namespace {

// The digits are grouped like a stamp: year, month, day, hour, minute, second.
constexpr std::int64_t EARLIEST_STAMP = 2017'10'13'18'52'01;
constexpr int TM_FIRST_YEAR = 1900;

// std::tm counts months from 0 and years from 1900, so both are shifted back. The -1 leaves it to
// mktime to find out whether daylight saving applies.
std::int64_t epochSeconds(const SmartTime& time) {
    std::tm local{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = time.month - 1,
                  .tm_year = time.year - TM_FIRST_YEAR,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

}  // namespace

void TimeManager::updateTime(Event event) {
    if (server_.empty()) {
        updateTimeFromLocal(event);
    } else {
        updateTimeFromServer(event);
    }
}

void TimeManager::updateTimeFromLocal(Event event) {
    record(event, loadSmartTime(Calendar::toLocal(calendar().now())));
}

void TimeManager::updateTimeFromServer(Event event) {
    http().send({.url = server_}, [event](const HttpResponse& response) {
        // A failed request records nothing, so the earlier times stand and the listener hears
        // nothing of the event.
        if (response.succeeded) getInstance().record(event, loadSmartTime(stringToLong(response.body)));
    });
}

void TimeManager::record(Event event, const SmartTime& time) {
    // A pause is kept apart: getTime still gives the earlier time, and the listener is not told.
    if (event == Event::Pause) {
        pauseTime_ = time;
        return;
    }
    // Stored before the listener is called, so that getTime already agrees with what it is told.
    time_ = time;
    if (!listener_) return;
    // The length of the sleep comes first, then the new time. A refresh sends just the latter.
    if (event == Event::Resume) listener_->onSleepTimeUpdated(calculateSleepTime(pauseTime_, time_));
    listener_->onTimeUpdated(time_);
}

// Stamps cannot simply be subtracted: from 10:59:50 to 11:00:10 they differ by 4060, though 20
// seconds passed. The result is negative if the clock went back.
std::int64_t TimeManager::calculateSleepTime(const SmartTime& from, const SmartTime& to) {
    return epochSeconds(to) - epochSeconds(from);
}

SmartTime TimeManager::loadSmartTime(const std::tm& local) {
    SmartTime time{
        local.tm_year + TM_FIRST_YEAR, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    // The order makes the digits: 2026, then 202601, then 20260105, with two more places for each
    // further part.
    for (const int part : {time.year, time.month, time.day, time.hour, time.minute, time.second}) {
        time.stamp = time.stamp * 100 + part;
    }
    return time;
}

SmartTime TimeManager::loadSmartTime(std::int64_t stamp) {
    if (stamp < EARLIEST_STAMP) return {};
    // The stamp is copied first, because the loop below uses up the argument.
    SmartTime time{.stamp = stamp};
    // Takes two digits at a time from the right, so the smallest part comes first and the year is
    // what remains.
    for (int* part : {&time.second, &time.minute, &time.hour, &time.day, &time.month}) {
        *part = static_cast<int>(stamp % 100);
        stamp /= 100;
    }
    time.year = static_cast<int>(stamp);
    return time;
}

// Text that does not start with a number gives 0, which loadSmartTime turns into no time.
std::int64_t TimeManager::stringToLong(const std::string& text) {
    return leadingInt64(text).value_or(0);
}

}  // namespace quorravel
