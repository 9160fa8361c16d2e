#include "core/AppDelegate.h"

#include <memory>

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/DailyManager.h"
#include "progression/TimeManager.h"
#include "progression/Trillion.h"
#include "save/DataManager.h"
#include "scenes/SplashScene.h"
#include "services/AdsManager.h"
#include "services/AudioManager.h"
#include "services/CommonFunction.h"
#include "services/NotificationManager.h"
#include "services/Plugins.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

/// A phone keeps the design's short side and gains room along the long one; a tablet does the opposite.
ResolutionPolicy policyFor(Size frame) {
    constexpr float PHONE_SHAPE = 1.5f;
    const bool fixedWidth = frame.width > frame.height ? frame.width / frame.height < PHONE_SHAPE
                                                       : frame.height / frame.width >= PHONE_SHAPE;
    return fixedWidth ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight;
}

}  // namespace

Application& startApplication() {
    static std::unique_ptr<AppDelegate> delegate;
    logDebug("main", "start");
    delegate = std::make_unique<AppDelegate>();
    return *delegate;
}

SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

void AppDelegate::checkSave(const KeyValueStore& save, const Settings& settings) const {
    // Under another key the game would begin anew, and write over the save key by key.
    if (!DataManager::readsTheSave(save, settings.getString("saveKey"))) {
        throw StoreError(Refusal::Kind::SaveOfAnotherKey, save.path(),
                         "The save " + save.path() +
                             " was written with another saveKey than the settings give, and is left as it is.");
    }
}

bool AppDelegate::applicationDidFinishLaunching() {
    View& view = director().getView();
    view.setTitle("Quorravel");
    view.setDesignResolutionSize(DESIGN_SIZE, policyFor(view.getFrameSize()));
    files().addSearchPath("artworks");

    Game& game = Game::getInstance();
    game.setMode(GameMode::Release);
    director().setDisplayStats(game.isDebugMode());
    director().setAnimationInterval(FRAME_SECONDS);
    director().runWithScene(create<SplashScene>());
    // In the game's own window, on every host alike. What the store found before now, such as a damaged save, comes
    // at once, and waits like the rest for a scene to be shown on.
    store().onNotice([](const StoreNotice& notice) { UIManager::getInstance().popSaveNotice(notice); });

    NotificationManager::getInstance().cancelAllNotifications();
    plugins().attribution->setDeveloperKey(settings().getString("attributionKey"));
    plugins().attribution->trackLaunch();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    TimeManager::getInstance().pause();
    GameManager::getInstance().saveGame();
    GameManager::getInstance().popDiamondNotification();
    director().stopAnimation();
    AudioManager::getInstance().pauseAll();
    AdsManager::getInstance().pause();
    Game::getInstance().getTrillion().saveLocalTime();
    plugins().attribution->trackBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    TimeManager::getInstance().resume();
    if (!java().getAppSession()) logDebug("main", "new session");
    java().setAppSession(true);
    director().startAnimation();
    // An ad that holds the screen brings the sound back itself, when it closes.
    if (!AdsManager::getInstance().isInterrupting()) AudioManager::getInstance().resumeAll();
    GameManager::getInstance().loadGameTimer();
    // Only now: a new day saves the game, which would wipe out the time away before it has been counted.
    DailyManager::getInstance().bonusController();
    Game::getInstance().calcTrillionAfterSleep();
    NotificationManager::getInstance().cancelAllNotifications();
    AdsManager::getInstance().resume();
    plugins().attribution->trackLaunch();
}

}  // namespace quorravel
