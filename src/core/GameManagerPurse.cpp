/*
 * Moves coins and diamonds in and out, and derives the score from the coins earned in the stage.
 * Coins go to the endless manager in endless mode and to the normal run otherwise, while diamonds
 * are one purse for both.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "number/Saturating.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/EndlessGameManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

// `toStageCoins` decides whether the amount also raises the score. Extras such as the reward for
// time away pass false.
void GameManager::addCoin(const TrillionNumber& amount, bool toStageCoins) {
    if (isEndlessMode()) return EndlessGameManager::getInstance().addCoin(amount, toStageCoins);
    normalRun_.coins += amount;
    if (toStageCoins) addStageCoin(amount);
    UIManager::getInstance().updateCoin(amount, true);
    AchievementManager::getInstance().checkMoney();
    DailyManager::getInstance().clearDailyMissionGetMoney(amount);
}

void GameManager::useCoin(const TrillionNumber& amount) {
    if (isEndlessMode()) return EndlessGameManager::getInstance().useCoin(amount);
    if (mode_ == CurrentGameMode::None) return;
    normalRun_.coins -= amount;
    UIManager::getInstance().updateCoin(amount, false);
}

void GameManager::addStageCoin(const TrillionNumber& amount) {
    normalRun_.stageCoins += amount;
    setScore();
}

void GameManager::resetStageCoin() {
    normalRun_.stageCoins = 0;
    DataManager::getInstance().saveData(SaveKey::RUN.stageCoins, normalRun_.stageCoins.toString());
    clearScore();
}

void GameManager::setScore() {
    constexpr double POINTS_PER_COIN = 0.0001;
    // The fraction is dropped: 25,000 stage coins give 2.5, so a score of 2.
    score_ = static_cast<int>(normalRun_.stageCoins.toClampedInt() * POINTS_PER_COIN);
}

void GameManager::clearScore() {
    score_ = 0;
    DataManager::getInstance().saveData(SaveKey::SCORE, score_);
}

bool GameManager::isHighestRecord() {
    // A tie is no record. As the best score is raised here, a second call with the same score
    // returns false and clears newRecord_.
    newRecord_ = score_ > highestScore_;
    if (newRecord_) highestScore_ = score_;
    return newRecord_;
}

void GameManager::addDiamond(int count) {
    diamonds_ = std::max(saturatingAdd(diamonds_, count), 0);
    UIManager::getInstance().updateDiamond(count, true);
    saveGame();
}

void GameManager::useDiamond(int count) {
    // Using 5 with 3 held leaves 0. The count is written directly, so it is kept even where
    // saveGame() returns early, as in the tutorial.
    diamonds_ = std::max(diamonds_ - count, 0);
    DataManager::getInstance().saveData(SaveKey::DIAMONDS, diamonds_);
    UIManager::getInstance().updateDiamond(count, false);
}

}  // namespace quorravel
