// The part of Game that drives the game-services and review plug-ins, and passes on what they report.

#include <algorithm>
#include <limits>

#include "core/Game.h"
#include "engine/Platform.h"
#include "engine/base/Calendar.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "save/DataManager.h"
#include "services/CommonFunction.h"
#include "services/Listeners.h"
#include "services/LocaleManager.h"
#include "services/Web.h"

namespace quorravel {

namespace {

// Both keys are read and written by showSocialMediaPromotion alone in this part of Game; the count
// sets the length of the next wait as well as the end of the promotions.
constexpr const char* KEY_PROMOTION_COUNT = "KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT";
// The moment from which the next wait is measured. Zero means that no wait has begun.
constexpr const char* KEY_PROMOTION_TIME = "KEY_SOCIAL_MEDIA_PROMOTION_TIME";
constexpr int MAX_PROMOTIONS = 3;

GameServicesPlugin& services() {
    return *plugins().gameServices;
}

/// False when the player had to be asked to sign in.
bool requireSignIn() {
    // The answer is false even when the call below has just asked for a sign-in, so a caller that
    // tests it drops its request. Nothing here repeats the request once the player is signed in.
    if (services().isSignedIn()) return true;
    services().signIn();
    return false;
}

// Clamps before the cast, because converting a double outside the range of int is undefined in
// C++. 3.9 becomes 3, and 1e12 becomes 2147483647.
int truncated(double number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

}  // namespace

bool Game::isSignedInGameCenter() const {
    return !services().isConnected() && services().isSignedIn();
}

std::string Game::getGameCenterAccountInfo(Text field) const {
    return services().getPlayerAccountField(field);
}

void Game::postLeaderboardScore(Text leaderboard, long score) {
    if (java().isChinaRelease()) return;
    // The result is ignored on purpose of the flow here: the score goes to the plug-in even when
    // the player is only now being asked to sign in.
    requireSignIn();
    services().submitScore(leaderboard, score);
}

void Game::submitScore(Text leaderboard, long score) {
    if (java().isChinaRelease()) return;
    requireSignIn();
    postLeaderboardScore(leaderboard, score);
}

void Game::getLeaderboardScore(Text leaderboard, int span, int collection) {
    // A signed-out player gets the sign-in request instead, and the score is not asked for in this
    // call.
    if (requireSignIn()) services().getMyScore(leaderboard, span, collection);
}

void Game::showLeaderboard(Text leaderboard, bool all) {
    if (requireSignIn()) services().showLeaderboard(all ? "" : leaderboard);
}

void Game::getLeaderboardRanking(Text leaderboard) {
    // Asks for a single entry, because onPlayerCenteredScores drops a list of another length.
    // Unlike the score query, it does not ask the player to sign in.
    services().getPlayerCenteredScores(leaderboard, /*span=*/2, /*collection=*/2, /*entries=*/1);
}

void Game::showAchievements() {
    if (requireSignIn()) services().showAchievements();
}

void Game::review() {
    const std::string storeUrl = settings().getString("storeUrl");
    // Without a store address the method ends before onRate, so the listener does not hear of an
    // accepted review.
    if (storeUrl.empty()) return logInfo("review", "The settings name no store to open.");
    platform().openUrl(storeUrl + "/store/apps/details?id=" + Url::percentEncode(java().getPackageName()));
    // Reported as soon as the page has been requested; nothing waits to learn whether a review was
    // written.
    onRate();
}

// The first call only starts the clock. After that the waits are one, two and three DAYs, for
// counts of 0, 1 and 2, each measured from the last showing; the third showing makes the count 3,
// which ends the promotions.
void Game::showSocialMediaPromotion() {
    const int count = store().getInt(KEY_PROMOTION_COUNT);
    if (count >= MAX_PROMOTIONS) return;
    const std::int64_t now = calendar().now();
    const std::int64_t last = store().getInt(KEY_PROMOTION_TIME);
    const bool clockRuns = last != 0;
    if (clockRuns && now - last < (count + 1) * Calendar::DAY) return;

    // The clock restarts both when it is first set and at each showing, so the waits follow one
    // another and do not overlap.
    store().setInt(KEY_PROMOTION_TIME, static_cast<int>(now));
    store().flush();
    if (!clockRuns) return;
    store().setInt(KEY_PROMOTION_COUNT, count + 1);
    java().showAlert("Maronde", LocalizedString("TEXT_SOCIAL_MEDIA_PROMOTION_MESSAGE"), LocalizedString("TEXT_CANCEL"),
                     LocalizedString("TEXT_OK"), LocalizedString("URL_SOCIAL_MEDIA_PROMOTION_PAGE"));
}

void Game::onConnectionStatusChanged(int status) {
    if (status == CONNECTED || status == DISCONNECTED) connected_ = true;
    if (status == CONNECTION_ERROR) connected_ = false;
    // The listener is told whatever the status is, also when connected_ is left as it was.
    if (gameCenterListener_) gameCenterListener_->onGameCenterConnectionStatusChanged(status);
}

void Game::onScoreSubmitted(Text leaderboard, long score, bool bestEver, bool bestOfWeek, bool bestOfDay) {
    if (!gameCenterListener_) return;
    gameCenterListener_->onGameCenterScoreSubmitted(leaderboard, score, bestEver, bestOfWeek, bestOfDay);
}

void Game::onMyScore(Text leaderboard, int span, int collection, long score) {
    if (gameCenterListener_) gameCenterListener_->onGameCenterScoreRetrieved(leaderboard, span, collection, score);
}

void Game::onPlayerCenteredScores(Text leaderboard, int /*span*/, int /*collection*/, Text json) {
    const Json scores = Json::parse(json);
    const Json rank = scores[0]["rank"];
    // An empty list, a list of two or a rank that is not a number ends here, and the listener is
    // not told.
    if (!gameCenterListener_ || scores.size() != 1 || !rank.isNumber()) return;
    // The prefix makes the name the listener gets: "Best" arrives as "GameCenter_Rank_Best".
    gameCenterListener_->onGameCenterRankRetrieved("GameCenter_Rank_" + leaderboard, truncated(rank.asDouble()));
}

void Game::onIncrementalAchievementUnlocked(Text name) {
    if (gameCenterListener_) gameCenterListener_->onGameCenterIncrementalAchievementUnlocked(name);
}

void Game::onIncrementalAchievementStep(Text name, double step) {
    // The listener takes whole steps, so a step of 2.9 is passed on as 2.
    if (gameCenterListener_) gameCenterListener_->onGameCenterIncrementalAchievementStepped(name, truncated(step));
}

void Game::onAchievementUnlocked(Text name, bool newly) {
    if (gameCenterListener_) gameCenterListener_->onGameCenterAchievementUnlocked(name, newly);
}

void Game::onSaveGameData(bool success, Text /*error*/) {
    DataManager::getInstance().onSaveGameData(success);
}

void Game::onLoadGameData(const SavedGame* saved, Text error) {
    // A null save or an error text stops the data here, and DataManager is not told of the failed
    // load.
    if (saved && error.empty()) DataManager::getInstance().onLoadGameData(saved->data);
}

// Reached from review() as well as from outside, so both ways of accepting tell the listener
// alike.
void Game::onRate() {
    if (reviewListener_) reviewListener_->onStoreReviewAccepted();
}

void Game::onDeclineToRate() {
    if (reviewListener_) reviewListener_->onStoreReviewDeclined();
}

}  // namespace quorravel
