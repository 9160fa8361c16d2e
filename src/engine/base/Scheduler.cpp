/*
 * Runs keyed timers and the work posted by other threads. A Timer is shared by two lists: its
 * target's, which is searched by key, and the scheduler's, which sets the order of calls.
 * Cancelling clears the timer's target and drops it from the first list; update() sweeps it out of
 * the second after its pass.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace quorravel {

/// Cancelling a timer only takes its target away, since its callback may be the one that is running.
struct Timer {
    TimerTarget* target;
    std::string key;
    std::function<void(float)> callback;
    float interval;
    int callsLeft;
    double elapsed = 0;
};

void TimerTarget::addTimer(std::string_view key, float interval, std::function<void(float)> callback, int times) {
    // The key is copied before unschedule() can release an old timer that the view may point into.
    auto timer = std::make_shared<Timer>(Timer{this, std::string(key), std::move(callback), interval, times});
    unschedule(key);
    if (times == 0) return;
    timers_.push_back(timer);
    scheduler().timers_.push_back(std::move(timer));
}

bool TimerTarget::isScheduled(std::string_view key) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->key == key; });
}

void TimerTarget::unschedule(std::string_view key) {
    const auto found = std::ranges::find_if(timers_, [&](const auto& timer) { return timer->key == key; });
    if (found == timers_.end()) return;
    (*found)->target = nullptr;
    timers_.erase(found);
}

void TimerTarget::unscheduleAll() {
    for (const auto& timer : timers_) timer->target = nullptr;
    timers_.clear();
}

void Scheduler::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(postedMutex_);
        // Swapped out under the lock but run outside it, so work may itself post; what it posts
        // waits for the next call.
        batch.swap(posted_);
    }
    for (const auto& work : batch) work();
}

void Scheduler::update(float seconds) {
    // By index: callbacks append timers, which wait for the next pass.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        if (!timer.target || !timer.target->timersRun()) continue;
        const float period = timer.interval > 0 ? timer.interval : seconds;
        timer.elapsed += seconds;
        // At 0.01 s and 60 frames a second, the first frame fires once and carries 0.0067 s over,
        // and the next two fire twice each: five calls in three frames.
        while (timer.target && timer.elapsed >= period - TIME_TOLERANCE) {
            timer.elapsed -= period;
            // Unscheduled before its last call, so that the callback can schedule the same key
            // again and keep it.
            if (timer.callsLeft > 0 && --timer.callsLeft == 0) timer.target->unschedule(timer.key);
            timer.callback(period);
        }
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->target; });
}

std::size_t Scheduler::timerCount() const {
    return std::ranges::count_if(timers_, [](const auto& timer) { return timer->target != nullptr; });
}

}  // namespace quorravel
