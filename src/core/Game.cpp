/*
 * Measures the screen, starts the services and passes news from the Java side on to whichever
 * listeners are set. The constructor does only what needs no other manager: it takes the
 * measurements, seeds the random numbers and registers empty callbacks. init() does the rest once,
 * puts the real common callback in place and makes the Trillion object, on which
 * calcTrillionAfterSleep() relies both there and at each return to the foreground. Events for
 * which no listener is set are dropped, not stored.
 */
#include "core/Game.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/GameManager.h"
#include "engine/Platform.h"
#include "engine/base/Calendar.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/scene/Director.h"
#include "progression/Trillion.h"
#include "save/SaveText.h"
#include "services/AdSetup.h"
#include "services/AudioManager.h"
#include "services/CommonFunction.h"
#include "services/Listeners.h"
#include "services/NERIX.h"

namespace quorravel {

namespace {

/// What is kept clear along an edge that a notch or a system bar reaches into.
constexpr float SAFE_MARGIN = 60;
constexpr float LANDSCAPE_BOTTOM_MARGIN = 36;

// The Java side's numbers.
constexpr int STORAGE_PERMISSION = 0;
constexpr int DOWNLOAD_COMPLETED = 5;
constexpr int FIRST_DOWNLOAD_FAILURE = 15;
constexpr int LAST_DOWNLOAD_FAILURE = 19;

// Rounding lets edges be compared with == despite small float errors. The absolute value makes a
// slightly negative edge count as none: -0.4 becomes 0.
float wholePoints(float points) {
    return std::abs(std::round(points));
}

}  // namespace

Game::Game() {
    measureScreen();
    seedRandom(static_cast<std::uint32_t>(calendar().now()));

    // Even an empty handler tells the Java side that the callback is there.
    java().setCommonCallback({});
    java().setPermissionCallback({});
    java().setDownloadCallback({}, {});
}

// Defined here, where Trillion is a complete type, as deleting it through a unique_ptr requires.
Game::~Game() = default;

void Game::measureScreen() {
    const View& view = director().getView();
    const Rect visible{view.getVisibleOrigin(), view.getVisibleSize()};
    SCREEN_BASE_SIZE = view.getDesignResolutionSize();
    // The far edges of the visible area, not its extent: the two differ when its origin is not
    // zero.
    SCREEN_SIZE = {visible.right(), visible.top()};
    SCREEN_CENTER = visible.center();
    SCREEN_GL_SIZE = view.getFrameSize();

    const Rect area = view.getSafeAreaRect();
    const Rect safe{{wholePoints(area.left()), wholePoints(area.bottom())},
                    {wholePoints(area.size.width), wholePoints(area.size.height)}};
    const auto [width, height] = SCREEN_SIZE;
    // The margin is fixed and does not follow the real inset: a notch of 44 on the left still
    // gives 60. The right edge works alike, while a bar at the bottom costs less in landscape than
    // in portrait.
    SCREEN_SAFE_LEFT = safe.left() == 0 ? 0 : SAFE_MARGIN;
    SCREEN_SAFE_RIGHT = safe.right() == wholePoints(width) ? safe.right() : width - SAFE_MARGIN;
    SCREEN_SAFE_TOP = safe.top() - height >= 3 ? height - SAFE_MARGIN : safe.top();
    SCREEN_SAFE_BOTTOM = 0;
    if (safe.bottom() != 0) SCREEN_SAFE_BOTTOM = height > width ? SAFE_MARGIN : LANDSCAPE_BOTTOM_MARGIN;
}

void Game::init() {
    // The flag is set before anything else happens, so a second call returns at once, even one
    // made while the first is still running.
    if (std::exchange(started_, true)) return;
    plugins().review->init(*this);
    plugins().gameServices->init(*this);

    java().initLoadingIndicator();
    java().initGameShare();
    java().setGameShareInfo("Content", settings().getString("socialPageUrl"), "#Maronde", "share.png");
    NERIX::getInstance().logIn();
    setUpAds();
    // Replaces the constructor's empty handler. It holds a bare pointer to this object, which must
    // outlive it.
    java().setCommonCallback(std::bind_front(&Game::onCommonCallback, this));

    if (GameManager::getInstance().init()) GameManager::getInstance().initManager();
    trillion_ = std::make_unique<Trillion>();
    trillion_->init();
    // Needs the Trillion object made and initialised just above.
    calcTrillionAfterSleep();
    AudioManager::getInstance().loadConfigFile("config/config_sound.json");
}

std::string Game::getLanguage() {
    switch (platform().deviceLanguage()) {
        case LanguageType::TraditionalChinese: return "cn";
        case LanguageType::Japanese: return "ja";
        // Every other language, any other form of Chinese included, falls back to English.
        default: return "en";
    }
}

void Game::calcTrillionAfterSleep() {
    // Time away is credited in pieces of an hour at most: two and a half hours become two full
    // hours and one half. Zero or a negative time, as after the clock was set back, adds nothing,
    // but the save below still takes place.
    for (int seconds = trillion_->loadLocalTime(); seconds > 0; seconds -= Calendar::HOUR) {
        trillion_->processAddScore(static_cast<float>(std::min(seconds, Calendar::HOUR)));
    }
    trillion_->save();
}

void Game::onCommonCallback(const std::string& key, const std::string& value) {
    // The topic may stand anywhere in the key. A topic whose own listener is not set falls through
    // to the later branches and can end at the common listener.
    const auto isAbout = [&key](std::string_view topic) { return key.find(topic) != std::string::npos; };
    if (shareListener_ && isAbout("GameShare")) {
        value == "1" ? shareListener_->onSocialShareSuccess() : shareListener_->onSocialShareFailed();
    } else if (gameCenterListener_ && isAbout("GameCenter_Rank")) {
        // A value that does not start with a number is reported as 0.
        gameCenterListener_->onGameCenterRankRetrieved(key, leadingInt(value).value_or(0));
    } else if (commonListener_) {
        commonListener_->onCommonCallback(key, value);
    }
}

void Game::onPermissionUpdated(int type, bool granted) {
    if (!permissionListener_ || type != STORAGE_PERMISSION) return;
    granted ? permissionListener_->onPermissionGranted() : permissionListener_->onPermissionDenied();
}

void Game::onDownloadStateChanged(int state) {
    if (!downloadListener_) return;
    if (state == DOWNLOAD_COMPLETED) downloadListener_->onDownloadCompleted();
    // Both ends of the range count as failures, and the code is handed on. Other states, apart
    // from completion, are ignored.
    if (state >= FIRST_DOWNLOAD_FAILURE && state <= LAST_DOWNLOAD_FAILURE) downloadListener_->onDownloadFailed(state);
}

void Game::onDownloadProgressUpdated(std::int64_t total, std::int64_t done, std::int64_t timeLeft, float progress) {
    if (downloadListener_) downloadListener_->onDownloadProgress(total, done, timeLeft, progress);
}

std::vector<std::string> Game::getDelimitedStringList(std::string_view text, std::string_view delimiter) {
    return splitText(text, delimiter);
}

std::vector<int> Game::getDelimitedIntList(std::string_view text, std::string_view delimiter) {
    return splitInts(text, delimiter);
}

std::string Game::getStringFromIntList(const std::vector<int>& numbers, std::string_view delimiter) {
    return joinInts(numbers, delimiter);
}

}  // namespace quorravel
