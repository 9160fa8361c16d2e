#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/GameConstant.h"
#include "core/StageRules.h"
#include "engine/action/Action.h"
#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Singleton.h"
#include "number/TrillionNumber.h"
#include "progression/RunRecord.h"
#include "save/SavedFlag.h"
#include "services/Listeners.h"

namespace quorravel {

class BoardManager;
class GameScene;
class Node;

/// One player's game between scenes: the mode, the stage and its round, the purse, what has been cleared and shown, the
/// timers and the rewarded videos. Scenes register with it while they run, and it saves and loads everything.
///
/// In endless mode the questions about the run are answered by `EndlessGameManager`.
class GameManager : public Singleton<GameManager>,
                    public TimerTarget,
                    public AdsVideoListener,
                    public AdsInterstitialListener,
                    public GameCenterListener,
                    public SocialShareListener {
public:
    GameManager();

    // Start-up, the mode and the registered scene (GameManager.cpp).

    bool init();
    bool initManager();
    void initGameMode(CurrentGameMode mode);
    CurrentGameMode getCurrentGameMode() const { return mode_; }
    bool isEndlessMode() const { return mode_ == CurrentGameMode::Endless; }
    /// Each leaves its mode, and tells whether the game was in it.
    bool clearEndLessGameMode() { return leaveMode(CurrentGameMode::Endless); }
    bool clearNormalGameMode() { return leaveMode(CurrentGameMode::Normal); }

    /// The scene's tag is its `SCENE_TYPE`. Only the stage has a board.
    void initScene(Node* scene, BoardManager* board = nullptr);
    void releaseScene();
    BoardManager* getBoardManager() const;
    /// Fades to the story of a stage cleared before the game could show it, to the saved battle, or else to the castle
    /// map.
    Action getSceneTransition();
    /// The title's line about the saved game.
    std::string getEnteringSceneNotice() const;

    /// Where the stage's round stands. The board sets it, and saves it with the battle.
    void setStatus(GameStatus status) { status_ = status; }
    GameStatus getStatus() const { return status_; }
    /// The margin on either side of the board.
    void setPedding(float padding) { padding_ = padding; }
    float getPedding() const { return padding_; }
    void setThrowAngleRatio(float ratio) { throwAngleRatio_ = ratio; }
    float getThrowAngleRatio() const { return throwAngleRatio_; }
    void setWeaponMagnitude(WeaponMagnitudeLevel level) { throwMagnitude_ = level; }
    WeaponMagnitudeLevel getThrowMagnitude() const { return throwMagnitude_; }

    /// A debugging aid: starts the game over, one reset level stronger.
    void reset();
    void resetPop();
    std::int64_t getResetLevel() const { return resetLevel_; }

    // The one-second timers (GameManagerTimers.cpp).

    void timerUpdateEnabled(bool enabled);
    void gameTimerEnabled(bool enabled);
    void resetGameTimer() { run().playSeconds = 0; }
    void updateRewardTimer();
    void updateTime();
    void updateSpeedUpTimer();
    void firstSpeedUpTimer();
    int getPlayTimeHour() const { return run().playHours(); }
    int getPlayTimeMinute() const { return run().playMinutes(); }

    bool isDiamondRewardEnabled() const { return diamondRewardEnabled_; }
    /// The wait for the next free diamonds.
    std::string getRewardTimerUI() const;
    int getDiamondAdsTimeMin() const;
    int getDiamondAdsTimeSecond() const;
    void popDiamondNotification();

    // Saving and loading (GameManagerSave.cpp).

    /// Does nothing on the title, between scenes and during the tutorial.
    void saveGame();
    bool saveGameTimer();
    /// Tells whether there is now a battle to come back to.
    bool saveCurrentBattle(bool keep);
    void saveEndlessGame();
    void loadGame();
    /// Takes the time away off the timers, and pays for an hour or more of it.
    void loadGameTimer();
    void getLeaveReward(std::int64_t secondsAway);
    bool isBattleSaved() const;
    void battleLoaded();

    // The stage and its rounds (GameManagerStage.cpp).

    void setStage(int stage);
    /// Endless mode borrows the look of a different stage at every call.
    int getStage() const;
    /// The first stage that is not cleared; `STAGE_COUNT` when all are.
    int getNextStage() const;
    bool isStageCleared(int stage) const { return isStage(stage) && stageCleared_[stage]; }
    void clearStage(float delaySeconds);
    bool isEndlessModeUnlocked() const { return endlessUnlocked_; }

    void addRound();
    /// The rounds left in a stage, or the round reached in endless mode.
    std::int64_t getRound() const { return run().round; }
    bool isHighestRound() const { return run().isHighestRound; }
    TrillionNumber getMonsterHP(BoardObjectSizeType size) const;
    void roundClearReward(std::function<void()> onClosed);

    void addMonsterKilled();
    std::int64_t getMonsterKilledNumber() const { return run().kills; }
    void addStageGetWeapon(int count) { run().weaponsGot += count; }
    std::int64_t getStageGetWeapon() const { return run().weaponsGot; }
    void addStagePartner(int count) { run().partnersGot += count; }
    std::int64_t getStagePartner() const { return run().partnersGot; }

    /// The player's answer to a game over: continue, or give up. Giving up starts the stage anew.
    void gameOver(bool continues);
    /// The run is over, and its results show: the player gave up, or had no continue left. It ends at once and is
    /// saved as ended, so that nothing brings the offer to continue back: the continues and the round start anew, and
    /// in endless mode the rest of the run's record with them. The battle stays on the stage until `gameOver` (false),
    /// and so do a stage's coins and counts, which its results show.
    void giveUp();
    std::int64_t getGameContinueAvailableCounts() const { return run().continuesLeft; }
    bool isContinueAvailable() const { return getGameContinueAvailableCounts() > 0; }
    /// Whether the player has ever taken a continue since the launch.
    bool hasContinued() const { return continued_; }
    bool isGameOver() const { return gameOver_; }
    void resetGameOver() { gameOver_ = false; }

    // Coins, score and diamonds (GameManagerPurse.cpp).

    void addCoin(const TrillionNumber& amount, bool toStageCoins);
    void useCoin(const TrillionNumber& amount);
    TrillionNumber getCoin() const { return run().coins; }
    /// The purse of the eight stages, whatever the mode.
    TrillionNumber getNormalCoin() const { return normalRun_.coins; }
    void addStageCoin(const TrillionNumber& amount);
    TrillionNumber getStageCoin() const { return run().stageCoins; }
    void resetStageCoin();
    TrillionNumber getAdsCoin() const { return run().adsCoin(); }
    TrillionNumber getAllKillBonusCoin() const { return run().allKillBonusCoin(); }

    void setScore();
    void clearScore();
    int getScore() const { return score_; }
    std::int64_t getHighestScore() const { return highestScore_; }
    /// Takes the score as the new record if it is one.
    bool isHighestRecord();
    /// What `isHighestRecord` last answered in this stage.
    bool isNewRecord() const { return newRecord_; }

    void addDiamond(int count);
    void useDiamond(int count);
    int getDiamond() const { return diamonds_; }

    // Choices, one-time notices and watched stories, each saved as it changes (GameManagerFlags.cpp).

    void gameBegin() { gameBegun_.set(); }
    bool isGameBegin() const { return gameBegun_; }
    void setGameControlMode(ControlMode mode);
    ControlMode getGameControlMode() const { return controlMode_; }
    void languageSelected() { languageSelected_.set(); }
    bool isLanguageSelected() const { return gameBegun_ || languageSelected_; }
    /// Asks for a review, once, when the player has got far enough.
    void reviewGameEnable();
    bool isGameReviewed() const { return reviewed_; }
    void showDailyBonus(bool showing) { dailyBonusShowing_.set(showing); }
    bool isDailyBonusShow() const { return dailyBonusShowing_; }

    /// True the first time it is asked, and never again.
    bool isGameOverNoticeShow();
    void endlessModeTitleNoticeIsShown() { endlessTitleNotice_.set(); }
    bool isEndlessModeTitleNoticeShown() const { return endlessTitleNotice_; }
    void endlessModeStageSelectNoticeIsShown() { endlessStageSelectNotice_.set(); }
    bool isEndlessModeStageSelectNoticeShown() const { return endlessStageSelectNotice_; }
    void controlChangeNoticeIsShown() { controlChangeNotice_.set(); }
    bool isControlChangeNoticeShown() const { return controlChangeNotice_; }
    bool isLockPartnerSystemNoticeCouldShow() const;
    void showLockPartnerSystemNotice();
    bool isLockPartnerSystemNoticeShown() const { return partnerLockNotice_; }
    bool isPolygonMonsterNoticeCouldShown() const;
    void showPolygonMonsterNotice();
    bool isPolygonMonsterNoticeShown() const { return polygonMonsterNotice_; }

    void stageOpeningAnimationWatched(int stage);
    bool isNextStageAnimationPlayed() const;
    void stageEndingAnimationWatched(int stage);
    bool isStageEndingAnimationPlayed() const;
    /// From a stage's clear until its story has shown the results: the game may end in between, and the story is
    /// then owed to the player, who sees it on going on from the title.
    bool isClearStoryOwed() const { return clearStoryOwed_; }
    void clearStoryShown() { clearStoryOwed_.set(false); }

    // Rewarded videos (GameManagerVideos.cpp).

    /// `coins` is what the video is to pay, for a purpose whose offer named its amount.
    void watchVideo(VideoType purpose, const TrillionNumber& coins = 0);
    /// Marks every pending request as earned.
    void getVideoReward();
    /// Settles every pending request: grants what was earned and refuses the rest.
    void resetVideoRequest(bool noContinueEvent = false);

    void onAdsVideoReady() override {}
    void onAdsVideoStarted() override { adRewarded_ = false; }
    void onAdsVideoReward() override { adRewarded_ = true; }
    void onAdsVideoClosed() override;
    void onAdsVideoFailed() override;
    // An interstitial stands in when no video is ready, and pays the same.
    void onAdsInterstitialStarted() override { onAdsVideoStarted(); }
    void onAdsInterstitialReward() override { onAdsVideoReward(); }
    void onAdsInterstitialClosed() override { onAdsVideoClosed(); }
    void onAdsInterstitialFailed() override { onAdsVideoFailed(); }

    // Leaderboards and sharing (GameManagerSocial.cpp).

    bool isGameCenterLogin() const;
    /// Posts the mode's result and asks for the player's rank.
    void getGameCenterRankingReady(CurrentGameMode mode);
    /// −1 until the answer is in.
    int getGameCenterRanking(CurrentGameMode mode) const { return ranks_[toInt(mode)].value_or(NO_RANK); }
    bool isGameCenterRankKnown(CurrentGameMode mode) const { return ranks_[toInt(mode)].has_value(); }
    void showLeaderBoard(CurrentGameMode mode);
    void onGameCenterRankRetrieved(const std::string& leaderboard, int rank) override;

    void share();
    void screenshotCallback(bool captured, const std::string& path);
    void setGameShareInfo(const std::string& imagePath);
    void onSocialShareSuccess() override {}
    void onSocialShareFailed() override {}

private:
    static constexpr const char* REWARD_UPDATE_KEY = "REWARD_UPDATE_KEY";
    static constexpr const char* GAME_TIME_UPDATE_KEY = "GAME_TIME_UPDATE_KEY";
    static constexpr const char* SPEED_UP_FIRST_KEY = "SPEED_UP_FIRST_KEY";
    static constexpr const char* SPEED_UP_UPDATE_KEY = "SPEED_UP_UPDATE_KEY";
    static constexpr int DIAMOND_WAIT_SECONDS = 600;
    static constexpr int SPEED_UP_SECONDS = 600;
    static constexpr int FIRST_SPEED_UP_WAIT_SECONDS = 180;
    static constexpr int ALL_KILLS_PER_VIDEO_OFFER = 4;
    static constexpr int NO_STAGE = -1;
    static constexpr int NO_RANK = -1;

    struct VideoRequest {
        bool pending = false;
        bool earned = false;
        TrillionNumber coins;
    };
    using StageFlags = std::array<SavedFlag, STAGE_COUNT>;

    /// The current mode's run.
    RunRecord& run();
    const RunRecord& run() const;
    bool leaveMode(CurrentGameMode mode);
    bool isSceneOfType(SCENE_TYPE type) const;
    GameScene* stageScene() const;
    /// Safe as an index: the first stage, as long as none has been entered.
    int enteredStage() const { return std::max(stage_, 0); }
    /// Starts a timer, unless it runs.
    void everySecond(const char* key, void (GameManager::*tick)());

    void saveCountdowns() const;
    void loadCountdowns();
    void loadPurse();
    void loadStages();

    void rewardFirstClear(int stage);
    void unlockEndlessModeIfEarned();
    void continueRun();
    void giveUpRun();
    /// What a give-up starts anew at once. A stage's coins, score and counts wait for its results to be left.
    void endRun();

    void settleSoon(std::function<void()> settle);
    void grant(VideoType purpose, const VideoRequest& request, bool noContinueEvent);
    void grantDiamonds();
    void grantCoins();

    CurrentGameMode mode_ = CurrentGameMode::None;
    Weak<Node> scene_;
    Weak<BoardManager> board_;
    GameStatus status_ = GameStatus::WaitingForThrow;
    WeaponMagnitudeLevel throwMagnitude_ = WeaponMagnitudeLevel::Normal;
    float throwAngleRatio_ = 4.5f;
    float padding_ = 5;

    RunRecord normalRun_;
    int stage_ = 0;
    /// The furthest the player has been: a stage, and the rounds done in it.
    std::pair<int, int> highestRound_;
    int allKillsToVideoOffer_ = ALL_KILLS_PER_VIDEO_OFFER;
    bool continued_ = false;
    bool gameOver_ = false;
    /// From a give-up until the stage is set up anew: the battle on the board is one that is over.
    bool battleGivenUp_ = false;
    int score_ = 0;
    std::int64_t highestScore_ = 0;
    bool newRecord_ = false;
    int diamonds_ = 0;
    std::int64_t resetLevel_ = 0;
    bool loadedOnce_ = false;

    bool timersEnabled_ = false;
    int diamondWait_ = DIAMOND_WAIT_SECONDS;
    bool diamondRewardEnabled_ = false;
    bool diamondsAnnounced_ = false;
    int firstSpeedUpWait_ = FIRST_SPEED_UP_WAIT_SECONDS;
    bool firstSpeedUpOffered_ = false;
    int speedUpSecondsLeft_ = SPEED_UP_SECONDS;
    bool speedUpRunning_ = false;

    std::array<VideoRequest, toInt(VideoType::AllKillReward) + 1> videoRequests_;
    bool adRewarded_ = false;
    std::array<std::optional<int>, MODE_KEY_PREFIX.size()> ranks_;

    ControlMode controlMode_ = ControlMode::Reverse;
    StageFlags stageCleared_, openingWatched_, endingWatched_;
    SavedFlag battleSaved_{"SAVE_GAME_BATTLE_KEY"};
    SavedFlag clearStoryOwed_{"SAVE_GAME_CLEAR_STORY_OWED_KEY"};
    SavedFlag gameBegun_{"SAVE_GAME_GAME_BEGIN_KEY"};
    SavedFlag languageSelected_{"SAVE_GAME_LANGUAGE_SET_KEY"};
    SavedFlag reviewed_{"SAVE_GAME_GAME_REVIEWED_KEY"};
    SavedFlag endlessUnlocked_{"SAVE_GAME_GAME_MODE_UNLOCK_KEY"};
    SavedFlag dailyBonusShowing_{"SAVE_GAME_DAILY_BONUS_DISPLAY_KEY"};
    SavedFlag gameOverNotice_{"SAVE_GAME_GAME_OVER_NOTICE_KEY"};
    SavedFlag endlessTitleNotice_{"SAVE_GAME_ENDLESS_TITLE_NOTICE_KEY"};
    SavedFlag endlessStageSelectNotice_{"SAVE_GAME_ENDLESS_MODE_NOTICE_IN_STAGE_KEY"};
    SavedFlag controlChangeNotice_{"SAVE_GAME_GAME_CONTROL_CHANGE_NOTICE_KEY"};
    SavedFlag partnerLockNotice_{"SAVE_GAME_PARTNER_LOCK_SYSTEM_NOTICE_KEY"};
    SavedFlag polygonMonsterNotice_{"SAVE_GAME_POLYGON_MONSTER_NOTICE_KEY"};
};

}  // namespace quorravel
