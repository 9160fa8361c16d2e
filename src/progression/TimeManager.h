#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>

#include "engine/base/Singleton.h"

namespace quorravel {

/// A moment in local time. All 0 stands for none.
struct SmartTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    /// The same as the digits of one number: 20260105120000.
    std::int64_t stamp = 0;

    bool operator==(const SmartTime&) const = default;
};

class TimeUpdateListener {
public:
    virtual ~TimeUpdateListener() = default;
    virtual void onTimeUpdated(const SmartTime& now) = 0;
    virtual void onSleepTimeUpdated(std::int64_t seconds) = 0;
};

/// Notes when the app leaves the screen and when it comes back, and tells a listener how long it slept. With a server
/// set, the server's clock is asked in place of the device's.
class TimeManager : public Singleton<TimeManager> {
public:
    enum class Event { Pause, Resume, Refresh };

    void pause() { updateTime(Event::Pause); }
    void resume() { updateTime(Event::Resume); }
    void updateTime(Event event);
    void updateTimeFromLocal(Event event);
    /// The reply's body is a stamp.
    void updateTimeFromServer(Event event);

    void setServer(std::string address) { server_ = std::move(address); }
    void setTimeUpdateListener(TimeUpdateListener* listener) { listener_ = listener; }
    const SmartTime& getTime() const { return time_; }

    static std::int64_t calculateSleepTime(const SmartTime& from, const SmartTime& to);
    static SmartTime loadSmartTime(const std::tm& local);
    /// A stamp too early to be true gives none.
    static SmartTime loadSmartTime(std::int64_t stamp);
    static std::int64_t stringToLong(const std::string& text);

private:
    void record(Event event, const SmartTime& time);

    std::string server_;
    SmartTime time_;
    SmartTime pauseTime_;
    TimeUpdateListener* listener_ = nullptr;
};

}  // namespace quorravel
