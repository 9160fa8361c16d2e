/*
 * Fills one log-in day from its table row and ties it to the saved flag that tells whether its
 * reward was taken.
 */
#include "data/DailyBonus.h"

#include "data/GameDataManager.h"
#include "engine/base/Format.h"

namespace quorravel {

namespace {

Color colorOf(DailyRewardType type) {
    switch (type) {
        case DailyRewardType::Diamonds: return {0, 191, 255};
        case DailyRewardType::Coins: return {255, 215, 0};
        default: return Color::WHITE;
    }
}

}  // namespace

void DailyBonus::init(int id) {
    const Json row = GameDataManager::getInstance().getTable("DAILY_BONUS_DATA")[id];
    id_ = id;
    day_ = row[0].asInt();
    readReward(row);
    // Has to follow readReward, which sets the type that decides the colour.
    color_ = colorOf(getRewardType());
    // Day id 3 gets the key SAVE_GAME_DAILY_BONUS_GET_03_KEY.
    rewardGot_ = SavedFlag(format("SAVE_GAME_DAILY_BONUS_GET_%02d_KEY", id));
    refreshLanguage();
}

void DailyBonus::refreshLanguage() {
    description_ = GameDataManager::getInstance().getText("DAILY_BONUS_TEXT_DATA", id_);
}

}  // namespace quorravel
