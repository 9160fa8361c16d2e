#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"
#include "services/Plugins.h"

namespace quorravel {

class CommonListener;
class DownloadExpansionListener;
class GameCenterListener;
class PermissionListener;
class SocialShareListener;
class StoreReviewListener;
class Trillion;

/// What the build is for. It is fixed at launch.
enum class GameMode { Cheat, Debug, DebugAndCheat, Hint, Release, Unknown };

/// Stands between the platform and the game. The first `getInstance` measures the screen and starts everything else up;
/// after that it passes the platform's callbacks on to whoever listens.
class Game : public Singleton<Game>, public GameServicesListener, public ReviewListener {
public:
    // In design points, but for SCREEN_GL_SIZE, which is in pixels.
    static inline Size SCREEN_BASE_SIZE;
    static inline Size SCREEN_SIZE;
    static inline Vec2 SCREEN_CENTER;
    static inline Size SCREEN_GL_SIZE;
    static inline float SCREEN_SAFE_LEFT = 0;
    static inline float SCREEN_SAFE_BOTTOM = 0;
    static inline float SCREEN_SAFE_TOP = 0;
    static inline float SCREEN_SAFE_RIGHT = 0;

    Game();
    ~Game();
    void onCreated() { init(); }
    void init();
    void startProcess() {}
    void stopProcess() {}

    void setMode(GameMode mode) { mode_ = mode; }
    GameMode getMode() const { return mode_; }
    bool isDebugMode() const { return mode_ == GameMode::Debug || mode_ == GameMode::DebugAndCheat; }
    bool isCheatMode() const { return mode_ == GameMode::Cheat || mode_ == GameMode::DebugAndCheat; }
    bool isHintMode() const { return mode_ == GameMode::Hint; }

    /// The device's language as the ad server spells it: "cn", "ja" or "en".
    static std::string getLanguage();

    Trillion& getTrillion() { return *trillion_; }
    /// Credits the offline score with the time away.
    void calcTrillionAfterSleep();

    void setCommonListener(CommonListener* listener) { commonListener_ = listener; }
    void setPermissionListener(PermissionListener* listener) { permissionListener_ = listener; }
    void setDownloadExpansionListener(DownloadExpansionListener* listener) { downloadListener_ = listener; }
    void setSocialShareListener(SocialShareListener* listener) { shareListener_ = listener; }
    void setGameCenterListener(GameCenterListener* listener) { gameCenterListener_ = listener; }
    void setStoreReviewListener(StoreReviewListener* listener) { reviewListener_ = listener; }

    // The game services. What needs a signed-in player asks for the sign-in instead.
    void signInGameCenter() { plugins().gameServices->signIn(); }
    void signOutGameCenter() { plugins().gameServices->signOut(); }
    bool isSignedInGameCenter() const;
    bool isGameCenterConnected() const { return connected_; }
    std::string getGameCenterAccountId() const { return plugins().gameServices->getPlayerId(); }
    std::string getGameCenterAccountInfo(Text field) const;
    void postLeaderboardScore(Text leaderboard, long score);
    void submitScore(Text leaderboard, long score);
    void getLeaderboardScore(Text leaderboard, int span, int collection);
    void retrieveScore(Text leaderboard, int span, int collection) {
        getLeaderboardScore(leaderboard, span, collection);
    }
    void showLeaderboard(Text leaderboard, bool all = false);
    void getLeaderboardRanking(Text leaderboard);
    void retrieveRanking(Text leaderboard) { getLeaderboardRanking(leaderboard); }
    void unlockAchievement(Text name) { plugins().gameServices->unlockAchievement(name); }
    void incrementAchievement(Text name, int steps) { plugins().gameServices->incrementAchievement(name, steps); }
    void showAchievements();

    // Reviews, analytics and the maker's social page.
    void showReview(bool force) { plugins().review->show(force); }
    void showSignificantEventReview(bool /*canPrompt*/) {}
    /// Opens the game's page in the store.
    void review();
    void appsFlyerTrackEvent(Text name) { plugins().attribution->trackEvent(name, "af_quantity", "1"); }
    /// Asks three times at most, after one, two and three days.
    void showSocialMediaPromotion();

    // What the plug-ins report.
    void onConnectionStatusChanged(int status) override;
    void onScoreSubmitted(Text leaderboard, long score, bool bestEver, bool bestOfWeek, bool bestOfDay) override;
    void onMyScore(Text leaderboard, int span, int collection, long score) override;
    void onPlayerCenteredScores(Text leaderboard, int span, int collection, Text json) override;
    void onIncrementalAchievementUnlocked(Text name) override;
    void onIncrementalAchievementStep(Text name, double step) override;
    void onAchievementUnlocked(Text name, bool newly) override;
    void onSaveGameData(bool success, Text error) override;
    void onLoadGameData(const SavedGame* saved, Text error) override;
    void onRate() override;
    void onDeclineToRate() override;
    void onRemindLater() override { onDeclineToRate(); }

    // What the Java side reports.
    void onCommonCallback(const std::string& key, const std::string& value);
    void onPermissionUpdated(int type, bool granted);
    void onDownloadStateChanged(int state);
    void onDownloadProgressUpdated(std::int64_t total, std::int64_t done, std::int64_t timeLeft, float progress);

    // The lists that saves are made of; save/SaveText.h has the rules.
    static std::vector<std::string> getDelimitedStringList(std::string_view text, std::string_view delimiter);
    static std::vector<int> getDelimitedIntList(std::string_view text, std::string_view delimiter);
    static std::string getStringFromIntList(const std::vector<int>& numbers, std::string_view delimiter);

private:
    static void measureScreen();

    bool started_ = false;
    bool connected_ = true;
    GameMode mode_ = GameMode::Unknown;
    std::unique_ptr<Trillion> trillion_;
    CommonListener* commonListener_ = nullptr;
    PermissionListener* permissionListener_ = nullptr;
    DownloadExpansionListener* downloadListener_ = nullptr;
    GameCenterListener* gameCenterListener_ = nullptr;
    SocialShareListener* shareListener_ = nullptr;
    StoreReviewListener* reviewListener_ = nullptr;
};

}  // namespace quorravel
