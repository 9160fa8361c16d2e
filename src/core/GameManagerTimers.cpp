/*
 * Runs the one-second timers for the free diamonds, the first speed-up offer, a running speed-up
 * and the play time. timerUpdateEnabled() starts them, and each but the play time unschedules
 * itself once the UI has taken its result. The countdowns can be below zero after time away, so
 * the code tests for "above 0", not for 0.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "data/GameDataManager.h"
#include "engine/base/Format.h"
#include "services/NotificationManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

void GameManager::everySecond(const char* key, void (GameManager::*tick)()) {
    // A key that is already scheduled is left alone, so repeated calls neither double the ticks
    // nor restart the second.
    if (!isScheduled(key)) schedule(key, 1, [this, tick] { (this->*tick)(); });
}

void GameManager::timerUpdateEnabled(bool enabled) {
    if (enabled) {
        // Leaves before the flags below too, so in the tutorial the clock and timersEnabled_ stay
        // as they were.
        if (TutorialManager::getInstance().isTutorialStarting()) return;
        everySecond(REWARD_UPDATE_KEY, &GameManager::updateRewardTimer);
        everySecond(GAME_TIME_UPDATE_KEY, &GameManager::updateTime);
        // One or the other: the ordinary speed-up timer has no work until the first offer has been
        // made.
        if (firstSpeedUpOffered_) {
            everySecond(SPEED_UP_UPDATE_KEY, &GameManager::updateSpeedUpTimer);
        } else {
            everySecond(SPEED_UP_FIRST_KEY, &GameManager::firstSpeedUpTimer);
        }
    }
    // Switching off stops no timer: only the play time and a running speed-up stand still outside the stage.
    gameTimerEnabled(enabled);
    timersEnabled_ = enabled;
}

void GameManager::gameTimerEnabled(bool enabled) {
    run().clockRunning = enabled;
}

void GameManager::updateTime() {
    run().countPlayTime(1);
    UIManager::getInstance().weaponListUINoticeEnabled(isLockPartnerSystemNoticeCouldShow());
}

// A timer that has run out goes on until there is a bar to show its result.

void GameManager::updateRewardTimer() {
    // With 2 seconds left, two ticks bring the wait to 0 and the third makes the reward ready.
    if (diamondWait_ > 0 && !diamondRewardEnabled_) {
        --diamondWait_;
        return;
    }
    diamondRewardEnabled_ = true;
    diamondWait_ = 0;
    if (UIManager::getInstance().diamondRewardNoticeEnabled(true)) unschedule(REWARD_UPDATE_KEY);
}

void GameManager::firstSpeedUpTimer() {
    if (firstSpeedUpWait_ > 0 && !firstSpeedUpOffered_) {
        --firstSpeedUpWait_;
        return;
    }
    firstSpeedUpOffered_ = true;
    firstSpeedUpWait_ = 0;
    // saveCountdowns() does not cover the offered flag, so it is written here, together with the
    // wait it ended.
    DataManager::getInstance().saveData(SaveKey::FIRST_SPEED_UP_OFFERED, firstSpeedUpOffered_);
    DataManager::getInstance().saveData(SaveKey::FIRST_SPEED_UP_WAIT, firstSpeedUpWait_);
    if (UIManager::getInstance().enableSpeedUpBtn(true)) unschedule(SPEED_UP_FIRST_KEY);
}

void GameManager::updateSpeedUpTimer() {
    UIManager& ui = UIManager::getInstance();
    if (speedUpRunning_ && speedUpSecondsLeft_ > 0) {
        // Outside the stage the remaining seconds are held, not lost.
        if (!timersEnabled_) return;
        // Set again on each tick, since starting a stage or ending a run puts the speed back to
        // normal.
        throwMagnitude_ = WeaponMagnitudeLevel::Fast;
        ui.updateSpeedUpTimer(--speedUpSecondsLeft_);
        return;
    }
    throwMagnitude_ = WeaponMagnitudeLevel::Normal;
    ui.closeSpeedUpUI();
    // Until the button can be shown, speedUpRunning_ stays set and the next tick tries again.
    if (!ui.enableSpeedUpBtn(true)) return;
    speedUpRunning_ = false;
    unschedule(SPEED_UP_UPDATE_KEY);
}

int GameManager::getDiamondAdsTimeMin() const {
    // A wait of 125 seconds gives 2 minutes here and 5 seconds below; one that is below zero gives
    // 0 in both.
    return std::max(diamondWait_, 0) / 60;
}

int GameManager::getDiamondAdsTimeSecond() const {
    return std::max(diamondWait_, 0) % 60;
}

std::string GameManager::getRewardTimerUI() const {
    return format("%02d：%02d", getDiamondAdsTimeMin(), getDiamondAdsTimeSecond());
}

void GameManager::popDiamondNotification() {
    // Diamonds that are already waiting are announced only once.
    if (diamondsAnnounced_) return;
    // While the wait still runs this stays false, so a later call schedules the notification again
    // with the time then left. grantDiamonds() clears it for the next round.
    diamondsAnnounced_ = diamondWait_ <= 0;
    const std::string text = GameDataManager::getInstance().getText("NOTIFICATION_REWARD_TEXT");
    NotificationManager::getInstance().scheduleNotification(text, "", getDiamondAdsTimeMin(),
                                                            getDiamondAdsTimeSecond());
}

}  // namespace quorravel
