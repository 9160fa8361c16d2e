/*
 * Keeps the once-only marks behind notices, the review request and the stage animations. A caller
 * asks the "could show" query first and then calls the matching show method, whose mark turns the
 * query false from then on. loadGame() reads the marks back, so what was shown in one session
 * stays shown in the next.
 */
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "progression/AchievementManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

/// Whoever has earned the achievement with this tag has met enough partners to care about locking them.
constexpr int PARTNER_LOCK_ACHIEVEMENT = 19;
/// The review is asked for on the way to the second stage.
constexpr int REVIEW_STAGE = 1;

}  // namespace

// saveGame() leaves the control mode out, so it is written here at once.
void GameManager::setGameControlMode(ControlMode mode) {
    controlMode_ = mode;
    DataManager::getInstance().saveData(SaveKey::CONTROL_MODE, toInt(mode));
}

void GameManager::reviewGameEnable() {
    // While stage 0 is uncleared, getNextStage() gives 0, and only a watched opening of stage 1
    // lets the review through.
    if (reviewed_ || (getNextStage() != REVIEW_STAGE && !openingWatched_[REVIEW_STAGE])) return;
    reviewed_.set();
    UIManager::getInstance().popReview();
}

// Asking uses the notice up: the first call returns true, later ones false.
bool GameManager::isGameOverNoticeShow() {
    if (gameOverNotice_) return false;
    gameOverNotice_.set();
    return true;
}

bool GameManager::isLockPartnerSystemNoticeCouldShow() const {
    return !partnerLockNotice_ &&
           AchievementManager::getInstance().isFinished(PARTNER_LOCK_ACHIEVEMENT, CurrentGameMode::Normal);
}

void GameManager::showLockPartnerSystemNotice() {
    partnerLockNotice_.set();
    UIManager::getInstance().popPartnerLockingSystemNotice();
}

bool GameManager::isPolygonMonsterNoticeCouldShown() const {
    return stage_ >= FIRST_CASTLE_STAGE && !polygonMonsterNotice_;
}

void GameManager::showPolygonMonsterNotice() {
    polygonMonsterNotice_.set();
    UIManager::getInstance().popPolygonMonsterNotice();
}

void GameManager::stageOpeningAnimationWatched(int stage) {
    if (isStage(stage)) openingWatched_[stage].set();
}

bool GameManager::isNextStageAnimationPlayed() const {
    const int next = getNextStage();
    // A `next` that is no stage counts as played, and the check keeps it from being used as an
    // index.
    return !isStage(next) || openingWatched_[next];
}

void GameManager::stageEndingAnimationWatched(int stage) {
    if (isStage(stage)) endingWatched_[stage].set();
}

bool GameManager::isStageEndingAnimationPlayed() const {
    const int stage = getStage();
    return isStage(stage) && endingWatched_[stage];
}

}  // namespace quorravel
