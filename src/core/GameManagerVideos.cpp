/*
 * Takes a request for a rewarded video from the button to its payout. watchVideo() marks the
 * purpose as pending and shows the ad. When the ad closes, getVideoReward() turns pending requests
 * into earned ones if adRewarded_ is set, and resetVideoRequest() then grants the earned, refuses
 * the rest and empties every slot. A failed ad skips the earning step.
 */
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "progression/DailyManager.h"
#include "services/AdsManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

constexpr int VIDEO_DIAMONDS = 3;
/// Long enough for the ad to finish closing.
constexpr float SETTLE_SECONDS = 0.05f;

void refuse(VideoType purpose) {
    UIManager& ui = UIManager::getInstance();
    switch (purpose) {
        case VideoType::ShopDiamonds: return ui.getDiamondRewardFailed();
        case VideoType::SpeedUp: return ui.speedUpRewardFailed();
        // Continuing and the extra coins are offered by the same menu, so they share one refusal.
        case VideoType::Continue:
        case VideoType::GameOverCoins: return ui.gameOverMenuRewardFailed();
        case VideoType::StageClearCoins: return ui.gameClearMenuRewardFailed();
        case VideoType::AllKillReward: return ui.roundClearRewardFailed();
    }
}

void track(const std::string& event) {
    Game::getInstance().appsFlyerTrackEvent(event);
}

}  // namespace

void GameManager::watchVideo(VideoType purpose, const TrillionNumber& coins) {
    VideoRequest& request = videoRequests_[toInt(purpose)];
    // Marked before the ad is shown, so that its callbacks find the request.
    request.pending = true;
    request.coins = coins;
    AdsManager& ads = AdsManager::getInstance();
    if (ads.isVideoReady() || ads.isInterstitialReady()) {
        ads.showVideo();
    } else {
        // With no ad to show, the request is refused at once, along with any other still pending.
        resetVideoRequest();
    }
}

void GameManager::onAdsVideoClosed() {
    settleSoon([this] {
        if (adRewarded_) getVideoReward();
        resetVideoRequest();
    });
}

void GameManager::onAdsVideoFailed() {
    settleSoon([this] { resetVideoRequest(true); });
}

void GameManager::settleSoon(std::function<void()> settle) {
    // Runs as an action of the scene. Without a scene nothing is settled, and the requests keep
    // their state.
    if (scene_) scene_->runAction(sequence(delay(SETTLE_SECONDS), call(std::move(settle))));
}

void GameManager::getVideoReward() {
    DailyManager::getInstance().clearDailyMissionWatchVideo(1);
    // One ad pays for whatever is pending; slots that were not asked for stay unearned.
    for (VideoRequest& request : videoRequests_) request.earned = request.pending;
}

void GameManager::resetVideoRequest(bool noContinueEvent) {
    // The reward has been spent on these requests; a later ad must earn its own, even if it never says it started.
    adRewarded_ = false;
    for (std::size_t i = 0; i < videoRequests_.size(); ++i) {
        // The slot number is the purpose, so the values of VideoType must run from 0 without gaps.
        const auto purpose = static_cast<VideoType>(i);
        // The slot is emptied before the payout, so that a request cannot be paid twice and one
        // made anew during the payout is not wiped afterwards.
        const VideoRequest request = std::exchange(videoRequests_[i], {});
        if (request.earned) {
            grant(purpose, request, noContinueEvent);
        } else if (request.pending) {
            refuse(purpose);
        }
    }
}

void GameManager::grant(VideoType purpose, const VideoRequest& request, bool noContinueEvent) {
    UIManager& ui = UIManager::getInstance();
    switch (purpose) {
        case VideoType::ShopDiamonds:
            grantDiamonds();
            track("movShopDiamond");
            break;
        case VideoType::SpeedUp:
            // Set to the full time, not added: a video watched with 20 seconds left gives
            // SPEED_UP_SECONDS, not 20 more.
            speedUpSecondsLeft_ = SPEED_UP_SECONDS;
            speedUpRunning_ = true;
            ui.speedUpRewardSuccess(SPEED_UP_SECONDS);
            // The timer unschedules itself when a speed-up ends, so it may have to be started
            // again.
            everySecond(SPEED_UP_UPDATE_KEY, &GameManager::updateSpeedUpTimer);
            track("movSpeedUp");
            break;
        case VideoType::Continue:
            gameOver(true);
            if (!noContinueEvent) {
                // The count is read after gameOver(true), which has already used up the continue
                // in a normal run.
                track(format("mov%sContinue%d", isEndlessMode() ? "Endless" : "", getGameContinueAvailableCounts()));
            }
            ui.gameContinueSuccess();
            break;
        case VideoType::GameOverCoins:
            grantCoins();
            ui.gameOverMenuRewardSuccess(getAdsCoin());
            break;
        case VideoType::StageClearCoins:
            grantCoins();
            ui.gameClearMenuRewardSuccess(getAdsCoin());
            track("movStageClear");
            break;
        case VideoType::AllKillReward:
            // No coins are added here; the amount kept since watchVideo() is handed to the UI.
            ui.roundClearRewardSuccess(request.coins);
            track("movAllKill");
            break;
    }
}

void GameManager::grantDiamonds() {
    // The wait starts again first, so that it is saved together with the diamonds.
    diamondWait_ = DIAMOND_WAIT_SECONDS;
    // The ready flag must fall as well, or the next tick of updateRewardTimer() would cut the new
    // wait to 0.
    diamondRewardEnabled_ = diamondsAnnounced_ = false;
    addDiamond(VIDEO_DIAMONDS);
    UIManager::getInstance().getDiamondRewardSuccess();
    UIManager::getInstance().diamondRewardNoticeEnabled(false);
    everySecond(REWARD_UPDATE_KEY, &GameManager::updateRewardTimer);
}

void GameManager::grantCoins() {
    const TrillionNumber extra = getStageCoin() * 0.5f;
    // Kept out of the stage coins, so the bonus raises neither the score nor its own base: 1,000
    // stage coins bring 500 and stay 1,000.
    addCoin(extra, false);
    saveGame();
    UIManager::getInstance().popVideoMoneyRewardNotice(extra);
}

}  // namespace quorravel
