#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quorravel {

/// The length of a frame. The loop always steps by exactly this much.
inline constexpr float FRAME_SECONDS = 1.0f / 60;

/// A wait is over when this little of it is left, so that 0.2 s is 12 frames however the floats round.
inline constexpr double TIME_TOLERANCE = 1e-5;

struct Timer;

/// Something that can have timers: every node, and any manager that derives from it. A timer is known by its target and
/// its key, and dies with its target. It may cancel or replace itself while it runs.
class TimerTarget {
public:
    static constexpr float EVERY_FRAME = 0;
    static constexpr int FOREVER = -1;

    TimerTarget() = default;
    TimerTarget(const TimerTarget&) = delete;
    TimerTarget& operator=(const TimerTarget&) = delete;

    /// Calls back every `interval` seconds, `times` times, replacing any timer with this key. The first call is never
    /// in the current pass over the timers. An interval shorter than a frame catches up: 0.01 s fires 100 times a
    /// second. The callback takes nothing, or the seconds since its last call.
    template <class Callback>
    void schedule(std::string_view key, float interval, Callback callback, int times = FOREVER) {
        if constexpr (std::invocable<Callback&, float>) {
            addTimer(key, interval, std::move(callback), times);
        } else {
            addTimer(
                key, interval, [callback = std::move(callback)](float) mutable { callback(); }, times);
        }
    }
    template <class Callback>
    void scheduleOnce(std::string_view key, float delay, Callback callback) {
        schedule(key, delay, std::move(callback), 1);
    }

    bool isScheduled(std::string_view key) const;
    /// Does nothing when there is no such timer.
    void unschedule(std::string_view key);
    void unscheduleAll();

protected:
    virtual ~TimerTarget() { unscheduleAll(); }
    /// While this is false the target's timers stand still.
    virtual bool timersRun() const { return true; }

private:
    friend class Scheduler;
    void addTimer(std::string_view key, float interval, std::function<void(float)> callback, int times);

    std::vector<std::shared_ptr<Timer>> timers_;
};

/// Runs all timers, in the order in which they were scheduled, and the work that other threads hand to the game loop.
class Scheduler {
public:
    /// Has the game loop call this at the start of its next frame, in the order posted. Safe from any thread.
    void post(std::function<void()> work);

    void runPosted();
    void update(float seconds);
    std::size_t timerCount() const;

private:
    friend class TimerTarget;

    std::vector<std::shared_ptr<Timer>> timers_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

Scheduler& scheduler();

}  // namespace quorravel
