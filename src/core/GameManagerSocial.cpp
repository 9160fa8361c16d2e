/*
 * Posts results to the two leaderboards and shares a screenshot. A rank is asked for here but
 * arrives later through onGameCenterRankRetrieved(), which files it in ranks_ under its mode.
 * Sharing runs straight through, and it ends without a word if the picture could not be saved.
 */
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/GameDataManager.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "progression/EndlessGameManager.h"
#include "services/CommonFunction.h"
#include "services/LocaleManager.h"

namespace quorravel {

namespace {

// An exclusive bound for the random pick, so texts 0 to 2 are used.
constexpr int SHARE_TEXTS = 3;

// Any mode but Endless gets the score board.
const char* leaderboardOf(CurrentGameMode mode) {
    return mode == CurrentGameMode::Endless ? "quorravel_round_ranking" : "quorravel_score_ranking";
}

}  // namespace

bool GameManager::isGameCenterLogin() const {
    return Game::getInstance().isSignedInGameCenter();
}

void GameManager::getGameCenterRankingReady(CurrentGameMode mode) {
    // Emptied first, so that an old rank cannot pass for the new one while the answer is on its
    // way.
    ranks_[toInt(mode)].reset();
    const bool endless = mode == CurrentGameMode::Endless;
    const std::int64_t result = endless ? EndlessGameManager::getInstance().getHighestRound() : score_;
    // Posted before the ranking is asked for, so that the new result can count in it.
    Game::getInstance().postLeaderboardScore(leaderboardOf(mode), result);
    Game::getInstance().getLeaderboardRanking(leaderboardOf(mode));
}

void GameManager::onGameCenterRankRetrieved(const std::string& leaderboard, int rank) {
    for (const CurrentGameMode mode : {CurrentGameMode::Normal, CurrentGameMode::Endless}) {
        // The reported name may hold more than the id, so it is searched, not compared. A name
        // with neither id changes nothing.
        if (leaderboard.find(leaderboardOf(mode)) != std::string::npos) ranks_[toInt(mode)] = rank;
    }
}

void GameManager::showLeaderBoard(CurrentGameMode mode) {
    Game::getInstance().showLeaderboard(leaderboardOf(mode));
}

void GameManager::share() {
    const std::string path = files().writableDirectory() + "/screenshot.png";
    const auto screen = director().captureScreen();
    // A missing capture counts as a failure, and no pixels are read from it.
    screenshotCallback(screen && screen->readPixels().savePng(path), path);
}

void GameManager::screenshotCallback(bool captured, const std::string& path) {
    if (captured) setGameShareInfo(path);
}

void GameManager::setGameShareInfo(const std::string& imagePath) {
    const std::string text = GameDataManager::getInstance().getText("SHARE_TEXT_DATA", randomBelow(SHARE_TEXTS));
    java().setGameShareInfo(text, LocalizedString("URL_SHARE_ANDROID"), LocalizedString("TEXT_SHARE_HASHTAG"),
                            imagePath);
    java().showGameShare();
}

}  // namespace quorravel
