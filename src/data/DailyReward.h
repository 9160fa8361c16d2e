#pragma once

#include "number/TrillionNumber.h"

namespace quorravel {

class Json;

/// What a reward is shown as.
enum class DailyRewardType { Diamonds, Coins, Swords, MP };

/// What a log-in bonus or a daily mission pays. Both tables keep it in the same columns.
class DailyReward {
public:
    DailyRewardType getRewardType() const { return rewardType_; }
    int getDiamondReward() const { return diamonds_; }
    int getSwordReward() const { return swords_; }
    int getMpReward() const { return mp_; }
    const TrillionNumber& getMoneyReward() const { return money_; }

protected:
    void readReward(const Json& row);

private:
    DailyRewardType rewardType_ = DailyRewardType::Diamonds;
    int diamonds_ = 0;
    int swords_ = 0;
    int mp_ = 0;
    TrillionNumber money_;
};

}  // namespace quorravel
