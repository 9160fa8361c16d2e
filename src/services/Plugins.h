#pragma once

#include <memory>
#include <string>

#include "engine/base/Singleton.h"
#include "services/JavaBackend.h"

// The parts of a phone that a host lends to the game. Each base class is also the harmless plug-in that is used when
// the host has none. Plug-ins call their listeners on the game loop.

namespace quorravel {

struct SavedGame {
    std::string name;
    std::string data;
};

/// What the game-services plug-in reports.
class GameServicesListener {
public:
    using Text = const std::string&;
    enum Status { CONNECTED = 1000, DISCONNECTED = 1001, CONNECTION_ERROR = 1002 };

    virtual ~GameServicesListener() = default;
    virtual void onConnectionStatusChanged(int /*status*/) {}
    virtual void onScoreSubmitted(Text /*leaderboard*/, long /*score*/, bool /*bestEver*/, bool /*bestOfWeek*/,
                                  bool /*bestOfDay*/) {}
    virtual void onMyScore(Text /*leaderboard*/, int /*span*/, int /*collection*/, long /*score*/) {}
    virtual void onPlayerCenteredScores(Text /*leaderboard*/, int /*span*/, int /*collection*/, Text /*json*/) {}
    virtual void onIncrementalAchievementUnlocked(Text /*name*/) {}
    virtual void onIncrementalAchievementStep(Text /*name*/, double /*step*/) {}
    virtual void onAchievementUnlocked(Text /*name*/, bool /*newly*/) {}
    virtual void onSaveGameData(bool /*success*/, Text /*error*/) {}
    virtual void onLoadGameData(const SavedGame* /*saved*/, Text /*error*/) {}

    virtual void onMyScoreError(Text /*leaderboard*/, int /*code*/, Text /*error*/) {}
    virtual void onPlayerCenteredScoresError(Text /*leaderboard*/, int /*code*/, Text /*error*/) {}
    virtual void onIncrementalAchievementStepError(Text /*name*/, int /*code*/, Text /*error*/) {}
    virtual void onAchievementUnlockError(Text /*name*/, int /*code*/, Text /*error*/) {}
    virtual void onAchievementsLoaded(Text /*json*/) {}
    virtual void onSetSteps(Text /*name*/, double /*steps*/) {}
    virtual void onSetStepsError(Text /*name*/, int /*code*/, Text /*error*/) {}
    virtual void onReveal(Text /*name*/) {}
    virtual void onRevealError(Text /*name*/, int /*code*/, Text /*error*/) {}
};

/// Sign-in, leaderboards, achievements and saved games. Every request is answered later, through the listener.
class GameServicesPlugin {
public:
    using Text = const std::string&;

    virtual ~GameServicesPlugin() = default;
    virtual void init(GameServicesListener& /*listener*/) {}

    /// May show the platform's sign-in screen.
    virtual void signIn() {}
    virtual void signOut() {}
    virtual bool isConnected() const { return false; }
    virtual bool isSignedIn() const { return false; }
    virtual std::string getPlayerId() const { return {}; }
    virtual std::string getPlayerAccountField(Text /*field*/) const { return {}; }

    virtual void submitScore(Text /*leaderboard*/, long /*score*/) {}
    virtual void getMyScore(Text /*leaderboard*/, int /*span*/, int /*collection*/) {}
    virtual void getPlayerCenteredScores(Text /*leaderboard*/, int /*span*/, int /*collection*/, int /*entries*/) {}
    /// The empty name shows them all.
    virtual void showLeaderboard(Text /*leaderboard*/) {}

    virtual void unlockAchievement(Text /*name*/) {}
    virtual void incrementAchievement(Text /*name*/, int /*steps*/) {}
    virtual void showAchievements() {}

    virtual void saveGameData(Text /*name*/, Text /*data*/) {}
    virtual void loadGameData(Text /*name*/) {}
};

/// What the player answers to the review plug-in's prompt.
class ReviewListener {
public:
    virtual ~ReviewListener() = default;
    virtual void onDisplayAlert() {}
    virtual void onRate() {}
    virtual void onDeclineToRate() {}
    virtual void onRemindLater() {}
};

class ReviewPlugin {
public:
    virtual ~ReviewPlugin() = default;
    virtual void init(ReviewListener& /*listener*/) {}
    /// Without `force` the plug-in decides whether this is a good moment to ask.
    virtual void show(bool /*force*/) {}
};

/// Install-attribution analytics.
class AttributionPlugin {
public:
    virtual ~AttributionPlugin() = default;
    /// The key is the setting "attributionKey".
    virtual void setDeveloperKey(const std::string& /*key*/) {}
    virtual void trackLaunch() {}
    virtual void trackBackground() {}
    virtual void trackEvent(const std::string& /*event*/, const std::string& /*key*/, const std::string& /*value*/) {}
};

/// Where a host puts its plug-ins before it starts the application. None is ever null.
struct Plugins : Singleton<Plugins> {
    std::shared_ptr<JavaBackend> java = std::make_shared<JavaBackend>();
    std::shared_ptr<GameServicesPlugin> gameServices = std::make_shared<GameServicesPlugin>();
    std::shared_ptr<ReviewPlugin> review = std::make_shared<ReviewPlugin>();
    std::shared_ptr<AttributionPlugin> attribution = std::make_shared<AttributionPlugin>();
};

inline Plugins& plugins() {
    return Plugins::getInstance();
}

}  // namespace quorravel
