#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"

namespace quorravel {

struct HttpResponse;

/// The clock of a `Heart`: it remembers when the last heart grew back. If it may ask a time server, it keeps the
/// difference between that clock and the device's, so that setting the device forward gains nothing.
class HeartManager : public Object {
public:
    enum class Status { Running, NoRecord, WaitingForServer };

    HeartManager();

    /// The credential is "user:password".
    void setServerInform(const std::string& address, const std::string& page, const std::string& credential);
    /// Allowing it also asks.
    void setCanGetServerTime(bool allowed);
    void updateServerTime();
    /// Does nothing while a request is on its way.
    void updateCurrentTimeFromServer();

    Status getStatus() const;
    int getNewHeartsCount(int secondsPerHeart) const;
    int getSecondsToNextHeart(int secondsPerHeart) const;
    /// Moves the clock on by that many hearts.
    void addLastSaveTime(int hearts, int secondsPerHeart);
    void saveToCurrentTime();

private:
    /// By the server's clock, as far as it is known.
    std::int64_t now() const;
    void onServerReply(const HttpResponse& response);
    void save() const;

    std::string url_;
    std::string credential_;
    bool serverAllowed_ = false;
    bool waiting_ = false;
    /// 0 when there is none.
    std::int64_t lastSaveTime_;
    bool hasDifference_;
    /// How far the device's clock is ahead of the server's.
    std::int64_t difference_;
};

}  // namespace quorravel
