/*
 * Tells the time from the system's clock, or from a fixed start plus the seconds it was advanced
 * by once `setVirtual` was called.
 */
#include "engine/base/Calendar.h"

#include <chrono>
#include <cmath>

namespace quorravel {

std::int64_t Calendar::nowMilliseconds() const {
    // Start 100 with 1.5 seconds elapsed gives 101500.
    if (virtualEpoch_) return *virtualEpoch_ * 1000 + std::llround(virtualElapsed_ * 1000);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::tm Calendar::toLocal(std::int64_t epochSeconds) {
    const auto moment = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

void Calendar::setVirtual(std::int64_t epochSeconds) {
    // Elapsed time restarts too, or earlier advances would shift the new start.
    virtualEpoch_ = epochSeconds;
    virtualElapsed_ = 0;
}

}  // namespace quorravel
