#include <algorithm>
#include <limits>
#include <string>

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "engine/base/Calendar.h"
#include "number/Saturating.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/EndlessGameManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "save/SaveText.h"
#include "services/AdsManager.h"
#include "services/CommonFunction.h"
#include "stage/BoardManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

bool inTutorial() {
    return TutorialManager::getInstance().isTutorialStarting();
}

/// A countdown may have been saved far below zero, but never above its start.
int loadCountdown(const char* key, int fallback, int start) {
    return DataManager::getInstance().loadInRange(key, fallback, std::numeric_limits<int>::min(), start);
}

/// When the game was last saved, by the device's clock, or `now` where the save does not say. It is kept in 64 bits;
/// older saves hold it in 32, which read the same.
std::int64_t loadSavedAt(std::int64_t now) {
    const auto savedAt = leadingInt64(DataManager::getInstance().loadData(SaveKey::SAVED_AT, std::to_string(now)));
    return savedAt && *savedAt >= 0 ? *savedAt : now;
}

}  // namespace

void GameManager::saveGame() {
    if (!scene_ || isSceneOfType(SCENE_TYPE::Title) || inTutorial()) return;

    DataManager& saves = DataManager::getInstance();
    normalRun_.save(SaveKey::RUN);
    saves.saveData(SaveKey::DIAMONDS, diamonds_);
    saves.saveData(SaveKey::RESET_LEVEL, static_cast<int>(resetLevel_));
    saves.saveData(SaveKey::HIGHEST_SCORE, static_cast<int>(highestScore_));
    saves.saveData(SaveKey::SCORE, score_);
    saves.saveData(SaveKey::HIGHEST_ROUND, joinInts({highestRound_.first, highestRound_.second}, ","));
    saves.saveData(SaveKey::STAGE, stage_);
    for (const SavedFlag& cleared : stageCleared_) cleared.save();
    saveCountdowns();

    ItemManager::getInstance().saveData();
    DailyManager::getInstance().saveData();
    // This saves the skills, the weapons and the achievements too, in whichever mode they are.
    EndlessGameManager::getInstance().saveGame();
    saveGameTimer();
    saveCurrentBattle(isSceneOfType(SCENE_TYPE::Stage));
}

void GameManager::saveCountdowns() const {
    DataManager& saves = DataManager::getInstance();
    saves.saveData(SaveKey::SPEED_UP_SECONDS, speedUpSecondsLeft_);
    saves.saveData(SaveKey::DIAMOND_WAIT, diamondWait_);
    saves.saveData(SaveKey::SPEED_UP_RUNNING, speedUpRunning_);
    saves.saveData(SaveKey::FIRST_SPEED_UP_WAIT, firstSpeedUpWait_);
}

bool GameManager::saveGameTimer() {
    // The time away is counted from here. A clock set back must not move it back, or setting the clock right again
    // would count as time away. It is saved as a text, since the overload for a long keeps 32 bits.
    const std::int64_t now = java().getCurrentTime();
    DataManager::getInstance().saveData(SaveKey::SAVED_AT, std::to_string(std::max(now, loadSavedAt(now))));
    return true;
}

bool GameManager::saveCurrentBattle(bool keep) {
    // A battle that was given up stays on the stage under the results, but there is no coming back to it.
    if (isEndlessMode()) {
        if (board_ && !battleGivenUp_) board_->saveBoard();
        return EndlessGameManager::getInstance().saveCurrentBattle(!battleGivenUp_);
    }
    const bool inBattle = board_ && !inTutorial() && !battleGivenUp_;
    if (inBattle) {
        board_->saveBoard();
        DataManager::getInstance().saveData(SaveKey::ROUND, static_cast<int>(normalRun_.round));
    }
    battleSaved_.set(inBattle && keep);
    return battleSaved_;
}

void GameManager::saveEndlessGame() {
    saveCurrentBattle(true);
    EndlessGameManager::getInstance().saveGame();
}

bool GameManager::isBattleSaved() const {
    return isEndlessMode() ? EndlessGameManager::getInstance().isBattleSaved() : battleSaved_;
}

void GameManager::battleLoaded() {
    if (isEndlessMode()) EndlessGameManager::getInstance().battleLoaded();
}

void GameManager::loadGame() {
    gameBegun_.load();
    languageSelected_.load();
    controlMode_ = static_cast<ControlMode>(DataManager::getInstance().loadInRange(
        SaveKey::CONTROL_MODE, toInt(ControlMode::Reverse), toInt(ControlMode::Follow), toInt(ControlMode::Reverse)));
    const bool firstLoad = !std::exchange(loadedOnce_, true);
    if (!gameBegun_ || inTutorial()) return;

    loadPurse();
    loadStages();
    loadCountdowns();
    for (SavedFlag* flag :
         {&reviewed_, &gameOverNotice_, &endlessTitleNotice_, &controlChangeNotice_, &endlessStageSelectNotice_,
          &partnerLockNotice_, &polygonMonsterNotice_, &dailyBonusShowing_}) {
        flag->load();
    }
    AdsManager::getInstance().showBanner(AdsManager::BOTTOM_BANNER);

    AchievementManager::getInstance().loadData();
    ItemManager::getInstance().loadData();
    SkillManager::getInstance().loadData();
    WeaponManager::getInstance().loadData();
    DailyManager::getInstance().loadData();
    EndlessGameManager::getInstance().loadGame();
    if (firstLoad) loadGameTimer();
}

void GameManager::loadPurse() {
    const DataManager& saves = DataManager::getInstance();
    normalRun_.load(SaveKey::RUN);
    resetLevel_ = saves.loadCount(SaveKey::RESET_LEVEL);
    diamonds_ = saves.loadCount(SaveKey::DIAMONDS);
    highestScore_ = saves.loadCount(SaveKey::HIGHEST_SCORE);
    score_ = saves.loadCount(SaveKey::SCORE);
}

void GameManager::loadStages() {
    const DataManager& saves = DataManager::getInstance();
    const std::vector<int> highest = splitInts(saves.loadData(SaveKey::HIGHEST_ROUND, "0,0"), ",");
    highestRound_ = {};
    if (!highest.empty() && isStage(highest.front())) highestRound_ = {highest.front(), highest.back()};

    stage_ = saves.loadInRange(SaveKey::STAGE, NO_STAGE, 0, STAGE_COUNT - 1);
    battleSaved_.load();
    if (battleSaved_ && stage_ == NO_STAGE) battleSaved_.set(false);
    for (StageFlags* flags : {&stageCleared_, &openingWatched_, &endingWatched_}) {
        for (SavedFlag& flag : *flags) flag.load();
    }
    clearStoryOwed_.load();
    if (clearStoryOwed_ && !isStageCleared(stage_)) clearStoryOwed_.set(false);
    endlessUnlocked_.load();
    unlockEndlessModeIfEarned();
}

void GameManager::loadCountdowns() {
    firstSpeedUpOffered_ = DataManager::getInstance().loadData(SaveKey::FIRST_SPEED_UP_OFFERED, false);
    speedUpRunning_ = DataManager::getInstance().loadData(SaveKey::SPEED_UP_RUNNING, false);
    firstSpeedUpWait_ =
        loadCountdown(SaveKey::FIRST_SPEED_UP_WAIT, FIRST_SPEED_UP_WAIT_SECONDS, FIRST_SPEED_UP_WAIT_SECONDS);
    diamondWait_ = loadCountdown(SaveKey::DIAMOND_WAIT, DIAMOND_WAIT_SECONDS, DIAMOND_WAIT_SECONDS);
    speedUpSecondsLeft_ = loadCountdown(SaveKey::SPEED_UP_SECONDS, 0, SPEED_UP_SECONDS);
}

void GameManager::loadGameTimer() {
    // Before the title has loaded the game there is no purse to go by. The time away keeps until then.
    if (!loadedOnce_) return;

    const std::int64_t now = java().getCurrentTime();
    const std::int64_t away = now - loadSavedAt(now);
    if (away > 0) {
        normalRun_.countPlayTime(away);
        diamondWait_ = saturatingAdd(diamondWait_, -away);
        firstSpeedUpWait_ = saturatingAdd(firstSpeedUpWait_, -away);
        if (speedUpRunning_) speedUpSecondsLeft_ = saturatingAdd(speedUpSecondsLeft_, -away);
        // The reward's notice would open under the tutorial's blocker, where nobody could close it.
        if (away >= Calendar::HOUR && !inTutorial()) getLeaveReward(away);
    }
    DailyManager::getInstance().loadData();
    saveGameTimer();

    // The time away is used up now, so what it brought is saved at once, even on the title.
    if (away <= 0 || !gameBegun_ || inTutorial()) return;
    normalRun_.save(SaveKey::RUN);
    EndlessGameManager::getInstance().saveRun();
    saveCountdowns();
}

void GameManager::getLeaveReward(std::int64_t secondsAway) {
    const float hours = std::min(static_cast<float>(secondsAway) / Calendar::HOUR, 2.0f);
    const TrillionNumber reward = std::max<TrillionNumber>(getCoin() * 0.05f * hours, 10);
    addCoin(reward, false);
    UIManager::getInstance().popMoneyRewardNotice(reward);
}

}  // namespace quorravel
