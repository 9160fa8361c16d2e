/*
 * Carries a run from its start to its clearing, continuing or giving up. setStage() fills the
 * rounds left, addRound() counts them down, and clearStage() or gameOver() closes the run. In
 * endless mode the counting goes to the endless manager instead. giveUp() can end a run while its
 * board still stands under the results; battleGivenUp_ remembers this, so that giveUpRun() does
 * not end it twice.
 */
#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/EndlessGameManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "services/CommonFunction.h"
#include "stage/BoardManager.h"
#include "stage/GameScene.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

/// Endless mode borrows from every stage but the last.
constexpr int ENDLESS_LOOKS = STAGE_COUNT - 1;
/// An all-kill pays MP on a roll of 0 to 99 up to this.
constexpr int LAST_MP_ROLL = 20;

}  // namespace

void GameManager::setStage(int stage) {
    if (!isStage(stage)) return;
    const bool inTutorial = TutorialManager::getInstance().isTutorialStarting();
    stage_ = stage;
    battleSaved_.set(false);
    // The short tutorial count holds for stage 0 only; any other stage gets its full rounds even
    // then.
    normalRun_.round = inTutorial && stage == 0 ? TUTORIAL_ROUNDS : STAGE_ROUNDS[stage];
    normalRun_.clearResults();
    normalRun_.saveResults(SaveKey::RUN);
    clearScore();
    newRecord_ = false;
    resetGameTimer();
    // The tutorial puts the first speed-up offer back to its start, with the whole wait ahead.
    if (inTutorial) {
        firstSpeedUpOffered_ = false;
        firstSpeedUpWait_ = FIRST_SPEED_UP_WAIT_SECONDS;
    }
    AchievementManager::getInstance().resetRoundAchievement();
    throwMagnitude_ = WeaponMagnitudeLevel::Normal;
    timerUpdateEnabled(true);
}

int GameManager::getStage() const {
    // Endless mode rolls anew on each call, so a caller that needs one steady look must keep the
    // result.
    return isEndlessMode() ? randomBelow(ENDLESS_LOOKS) : stage_;
}

int GameManager::getNextStage() const {
    // Stops at the first gap: with stages 0, 1 and 3 cleared, the next stage is 2.
    int stage = 0;
    while (isStageCleared(stage)) ++stage;
    return stage;
}

void GameManager::addRound() {
    if (isEndlessMode()) return EndlessGameManager::getInstance().addRound();
    normalRun_.round = std::max<std::int64_t>(normalRun_.round - 1, 0);
    // `round` holds the rounds left, so the rounds reached are the difference: 30 in the stage and
    // 12 left make 18. Pairs compare by stage first, so round 1 of stage 3 beats round 20 of stage
    // 2.
    const std::pair reached{enteredStage(), STAGE_ROUNDS[enteredStage()] - static_cast<int>(normalRun_.round)};
    // Must come before the maximum is taken, or `reached` could never be greater.
    normalRun_.isHighestRound = reached > highestRound_;
    highestRound_ = std::max(highestRound_, reached);
    UIManager::getInstance().updateRound();
}

TrillionNumber GameManager::getMonsterHP(BoardObjectSizeType size) const {
    // The order matters: endless mode is asked before the tutorial, and the stage's own table
    // comes last.
    if (isEndlessMode()) return EndlessGameManager::getInstance().getMonsterHP(size);
    if (TutorialManager::getInstance().isTutorialStarting()) return TutorialManager::getInstance().getMonsterHp();
    return stageMonsterHP(stage_, normalRun_.round, size);
}

void GameManager::roundClearReward(std::function<void()> onClosed) {
    AllKillKind kind = AllKillKind::CoinsWithVideo;
    // Counts down to the all-kill that offers a video. With 3 left, the next two roll for MP or
    // coins, and the third offers the video and starts the count again.
    if (--allKillsToVideoOffer_ > 0) {
        // The bound is included, so rolls 0 to 20 pay MP: 21 in 100.
        kind = randomBelow(100) <= LAST_MP_ROLL ? AllKillKind::MP : AllKillKind::Coins;
    } else {
        allKillsToVideoOffer_ = ALL_KILLS_PER_VIDEO_OFFER;
    }
    AchievementManager::getInstance().checkAllKillRound(1);
    UIManager::getInstance().popRoundClearReward(kind, std::move(onClosed));
}

void GameManager::addMonsterKilled() {
    if (isEndlessMode()) return EndlessGameManager::getInstance().addMonsterKilled();
    ++normalRun_.kills;
    AchievementManager::getInstance().killMonster();
    DailyManager::getInstance().clearDailyMissionMonster(1);
}

void GameManager::clearStage(float delaySeconds) {
    const int stage = enteredStage();
    // Checked before the flag is set below, or the first clear would never be rewarded.
    if (!stageCleared_[stage]) rewardFirstClear(stage);
    stageCleared_[stage].set();
    clearStoryOwed_.set();
    unlockEndlessModeIfEarned();
    // Comes after the flags, so that the cleared stage and the owed story are settled when the
    // game is saved.
    saveGame();

    if (board_) board_->stageClear(delaySeconds);
    if (GameScene* scene = stageScene()) scene->showStageClear(delaySeconds);
    if (isGameCenterLogin()) getGameCenterRankingReady(mode_);
    releaseScene();

    // The castle's two halves share one achievement, which the second earns.
    if (stage != FIRST_CASTLE_STAGE) AchievementManager::getInstance().clearStage(std::min(stage, FIRST_CASTLE_STAGE));
    // Has to be last: saveGame() above can mark the battle as saved, and a cleared stage must not
    // be resumed.
    battleSaved_.set(false);
}

void GameManager::rewardFirstClear(int stage) {
    const int diamonds = FIRST_CLEAR_DIAMONDS[stage] + static_cast<int>(ItemManager::getInstance().getDiamondBuff());
    UIManager::getInstance().popMaximumMessage(MaximumKind::Diamonds, diamonds);
    addDiamond(diamonds);
    // Stages count from 0 in the code but from 1 in the events, so stage 0 reports "Stage1Finish".
    Game::getInstance().appsFlyerTrackEvent(format("Stage%dFinish", stage + 1));
    java().tenjinCustomTracking(format("Stage %d Finish", stage + 1));
}

void GameManager::unlockEndlessModeIfEarned() {
    // Also called on loading, so a save with the stage cleared but no unlock gains it then.
    if (!endlessUnlocked_ && stageCleared_[ENDLESS_UNLOCK_STAGE]) endlessUnlocked_.set();
}

void GameManager::gameOver(bool continues) {
    continues ? continueRun() : giveUpRun();
}

void GameManager::continueRun() {
    if (isEndlessMode()) {
        EndlessGameManager::getInstance().gameOverReset(true);
    } else {
        // Added to the rounds that are left, not set: with 4 left, the run goes on with 4 more
        // than CONTINUE_ROUNDS.
        normalRun_.round += CONTINUE_ROUNDS;
        --normalRun_.continuesLeft;
    }
    continued_ = true;
    if (board_) board_->continueBoard();
    ItemManager::getInstance().getGameContinueBuff();
    timerUpdateEnabled(true);
    if (GameScene* scene = stageScene()) scene->continueGame();
    UIManager::getInstance().updateRound();
    saveGame();
}

void GameManager::giveUp() {
    // The mark is set before saving, which keeps saveCurrentBattle() from storing the abandoned
    // board. A second call does nothing.
    if (std::exchange(battleGivenUp_, true)) return;
    endRun();
    saveGame();
}

void GameManager::giveUpRun() {
    // The results end the run as they show, so it is usually over already.
    if (!battleGivenUp_) endRun();
    if (!isEndlessMode()) {
        normalRun_.clearResults();
        resetStageCoin();
    }
    if (board_) board_->resetBoard();
    battleGivenUp_ = false;
    if (GameScene* scene = stageScene()) scene->resetGame();
    saveGame();
    // With the mark lowered, saveGame() may have recorded the fresh board as a battle to return
    // to. In a normal run, passing false takes that back.
    saveCurrentBattle(false);
}

void GameManager::endRun() {
    if (isEndlessMode()) {
        EndlessGameManager::getInstance().gameOverReset(false);
    } else {
        // Continues and rounds are refilled here, ready for the next try at the same stage.
        normalRun_.continuesLeft = CONTINUES_PER_RUN;
        normalRun_.round = STAGE_ROUNDS[enteredStage()];
    }
    throwMagnitude_ = WeaponMagnitudeLevel::Normal;
    gameOver_ = true;
    newRecord_ = false;
    WeaponManager::getInstance().resetData();
    SkillManager::getInstance().resetGame();
    AchievementManager::getInstance().resetRoundAchievement();
}

}  // namespace quorravel
