/*
 * Joins a day's table data to one saved flag. init has to run before load or save, since it gives
 * the flag its key; reading the table again does not bring the flag's stored value back, so load
 * follows init.
 */
#pragma once

#include <string>

#include "data/DailyReward.h"
#include "engine/base/Color.h"
#include "save/SavedFlag.h"

namespace quorravel {

inline constexpr int DAILY_BONUS_COUNT = 7;

/// One day of the log-in calendar. It saves itself.
class DailyBonus : public DailyReward {
public:
    void init(int id);
    void refreshLanguage();

    int getDay() const { return day_; }
    Color getColor() const { return color_; }
    const std::string& getDescription() const { return description_; }

    bool isRewardGot() const { return rewardGot_; }
    void rewardIsGet() { rewardGot_.set(); }
    void clear() { rewardGot_.set(false); }
    void save() const { rewardGot_.save(); }
    void load() { rewardGot_.load(); }

private:
    int id_ = 0;
    int day_ = 0;
    Color color_ = Color::WHITE;
    std::string description_;
    SavedFlag rewardGot_;
};

}  // namespace quorravel
