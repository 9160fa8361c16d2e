/*
 * Reads the reward from columns 1 to 5, leaving column 0 to the derived class.
 */
#include "data/DailyReward.h"

#include "engine/base/Json.h"

namespace quorravel {

void DailyReward::readReward(const Json& row) {
    rewardType_ = static_cast<DailyRewardType>(row[1].asInt());
    diamonds_ = row[2].asInt();
    swords_ = row[3].asInt();
    mp_ = row[4].asInt();
    money_ = row[5].asInt();
}

}  // namespace quorravel
