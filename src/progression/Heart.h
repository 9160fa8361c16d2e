#pragma once

#include "engine/base/Object.h"
#include "progression/HeartManager.h"

namespace quorravel {

/// A stock of lives that grow back one at a time, also while the app is closed. No mode charges lives at present.
class Heart {
public:
    Heart();
    void init(int maxHeart, int secondPerHeart);

    void setMaxHeart(int maxHeart) { maxHeart_ = maxHeart; }
    int getMaxHeart() const { return maxHeart_; }
    void setSecondPerHeart(int seconds) { secondPerHeart_ = seconds; }
    int getSecondPerHeart() const { return secondPerHeart_; }
    void setCanGetServerTime(bool allowed) { clock_->setCanGetServerTime(allowed); }
    void updateServerTime() { clock_->updateServerTime(); }

    int getHeartCount() const { return count_; }
    int getTimerCountToNextHeart() const { return clock_->getSecondsToNextHeart(secondPerHeart_); }
    /// Adds a heart if one is due.
    void tick();
    /// `grown` hearts use up the time that they took; others are gifts.
    void addHeart(int count, bool grown);
    /// False, and nothing is taken, when there are not that many.
    bool removeHeart(int count);

    void loadData();
    void saveData() const;

private:
    Ref<HeartManager> clock_;
    int maxHeart_ = 5;
    int secondPerHeart_ = 1800;
    int count_ = 0;
};

}  // namespace quorravel
