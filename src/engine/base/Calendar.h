#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace quorravel {

/// The one source of the date and the time of day. It follows the system's clock until a host makes it virtual; a
/// virtual calendar moves with the frames.
class Calendar {
public:
    // In seconds.
    static constexpr int HOUR = 3600;
    static constexpr std::int64_t DAY = 24 * HOUR;

    /// Seconds since the epoch.
    std::int64_t now() const { return nowMilliseconds() / 1000; }
    std::int64_t nowMilliseconds() const;
    /// The date and time of a moment in the device's time zone.
    static std::tm toLocal(std::int64_t epochSeconds);

    void setVirtual(std::int64_t epochSeconds);
    /// Moves a virtual calendar, also backwards. The system's clock is left alone.
    void advance(double seconds) { virtualElapsed_ += seconds; }

private:
    std::optional<std::int64_t> virtualEpoch_;
    double virtualElapsed_ = 0;
};

Calendar& calendar();

}  // namespace quorravel
