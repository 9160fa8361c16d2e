#pragma once

#include <array>
#include <cstdint>

#include "data/TrillionRes.h"
#include "progression/TrillionItem.h"

namespace quorravel {

/// The offline score: an idle counter that grows by a rate per second, also while the app is away. No screen shows it.
/// It has keys of its own and takes no part in the game's save. Without a sound tuning it stands still.
class Trillion {
public:
    void init();
    void load();
    void save();

    std::int64_t getScore() const { return score_; }
    /// All that was ever earned.
    std::int64_t getMaxScore() const { return maxScore_; }
    std::int64_t getTotalTime() const { return totalTime_; }
    const TrillionItem& getItem(int index) const { return items_.at(index); }
    void addScore(std::int64_t amount, bool saveNow);
    std::int64_t getTotalProduceRate() const;

    void saveLocalTime() const;
    /// The seconds to credit for the time since `saveLocalTime`.
    int loadLocalTime();
    /// Lets time pass: produces, counts the time, and saves every few seconds.
    void process(float seconds);
    void processAddScore(float seconds);

private:
    static constexpr float SAVE_INTERVAL = 5;

    TrillionRes tuning_;
    bool tuned_ = false;
    std::array<TrillionItem, TrillionRes::PRODUCERS> items_;
    /// Counted from 0.
    int tapLevel_ = 0;
    std::int64_t tapCount_ = 0;
    std::int64_t tapScore_ = 0;
    std::int64_t score_ = 0;
    std::int64_t maxScore_ = 0;
    std::int64_t totalTime_ = 0;
    float feverSecondsLeft_ = 0;
    double scoreFraction_ = 0;
    float secondFraction_ = 0;
    float secondsToSave_ = 0;
};

}  // namespace quorravel
