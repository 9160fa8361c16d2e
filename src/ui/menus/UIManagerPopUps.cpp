/*
 * Creates the pop-ups and decides when they may appear. Most requests either go through showWhen,
 * which shows at once or retries on a timer until a condition holds, or go straight to open, which
 * gives null when no scene is registered. Toasts have an early test that can drop them, and save
 * notices have a queue and a timer of their own. Conditions read the registered scene afresh on
 * each try, so a request made in one scene can be met in another. Menus that later receive video
 * results are remembered on opening.
 */
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/Director.h"
#include "progression/DailyManager.h"
#include "scenes/BossCutIn.h"
#include "scenes/PauseScene.h"
#include "stage/GameScene.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/GameSaveMenu.h"
#include "ui/menus/UIManager.h"
#include "ui/menus/bars/SpeedUp.h"
#include "ui/menus/notices/Notices.h"
#include "ui/menus/notices/ReviewRewardDialog.h"
#include "ui/menus/notices/SaveNotice.h"
#include "ui/menus/results/GameClearMenu.h"
#include "ui/menus/results/GameOverMenu.h"
#include "ui/menus/rewards/AllKillPopDialog.h"
#include "ui/menus/rewards/DailyBonusMenu.h"
#include "ui/menus/rewards/MoneyReward.h"
#include "ui/menus/rewards/Toasts.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/PopDialog.h"

namespace quorravel {
namespace {

constexpr int SPEED_UP_POP_TAG = 17;
constexpr const char* SAVE_NOTICE_KEY = "UI_SAVE_NOTICE_KEY";

Vec2 screenTop() {
    return {Game::SCREEN_CENTER.x, Game::SCREEN_SIZE.height};
}

bool inTutorial() {
    return TutorialManager::getInstance().isTutorialStarting();
}

}  // namespace

// Waiting.

void UIManager::showWhen(Condition ready, Callback show, float retrySeconds) {
    if (ready()) {
        show();
        return;
    }
    // The running number gives each wait its own key, UI_WAITING_KEY_0, then UI_WAITING_KEY_1, so
    // ending one leaves the others scheduled.
    const std::string key = format("UI_WAITING_KEY_%lld", waitingCounter_++);
    schedule(key, retrySeconds, [this, key, ready = std::move(ready), show = std::move(show)] {
        if (!ready()) return;
        // This runs in the same call as the successful test, so a callback may rely on the scene
        // that was tested. The unscheduling comes last because it can release this lambda together
        // with the key it holds.
        show();
        unschedule(key);
    });
}

void UIManager::showToastWhen(Condition ready, Callback show, float retrySeconds) {
    // A registered scene that fails the test drops the toast here. Without a scene the toast goes
    // on to showWhen and waits. The choice is made once, at the call.
    if (!scene_ || ready()) showWhen(std::move(ready), std::move(show), retrySeconds);
}

UIManager::Condition UIManager::sceneIs(SCENE_TYPE kind) const {
    return [this, kind] { return isCurrentScene(kind); };
}

UIManager::Condition UIManager::anyScene() const {
    return [this] { return scene_.get() != nullptr; };
}

UIManager::Condition UIManager::sceneIsRunning() const {
    // A pause pushed on top makes the running scene differ from the registered one, so messages
    // wait until the pause is popped.
    return [this] { return scene_ && scene_.get() == director().getRunningScene(); };
}

// Placing.

/// Null while no scene is registered.
template <class PopUp, class... Args>
PopUp* UIManager::open(ZOrder zOrder, Vec2 position, Args&&... args) {
    // A caller that has not tested for a scene has to check the result before using it.
    if (!scene_) return nullptr;
    auto* popUp = scene_->addAt<PopUp>(zOrder, std::forward<Args>(args)...);
    popUp->setPosition(position);
    return popUp;
}

void UIManager::createMessage(PopDialog* dialog, const Widget* opener) {
    // The dialog's height cancels out of start and move, so tall and short dialogs stop at the
    // same y. With a safe height of 1200, a safe bottom of 40, a centre at 640 and a dialog 300
    // high, it starts at 1500, moves by 40 - 640 - 300 = -900 and stops at 600.
    dialog->setPosition({Game::SCREEN_CENTER.x, safeHeight() + dialog->height()});
    // The message goes one layer above its opener, or on the Dialog layer when there was no opener
    // or it has gone during the wait.
    scene_->addChild(dialog, opener ? opener->getLocalZOrder() + 1 : toInt(ZOrder::Dialog));
    dialog->runAction(moveBy(0.2f, {0, Game::SCREEN_SAFE_BOTTOM - Game::SCREEN_CENTER.y - dialog->height()}));
}

void UIManager::placeToast(Node* toast) {
    toast->placeAt(Anchor::Top, Game::SCREEN_CENTER + Vec2{0, safeHeight() - 70});
    // The scene is used unchecked: callers come here after a test that fails without one.
    scene_->addChild(toast, ZOrder::Toast);
}

// Pop-ups that wait for their scene.

void UIManager::popMessage(const std::vector<std::string>& lines, bool present, Widget* opener) {
    showWhen(sceneIsRunning(), [this, lines, present, opener = Weak<Widget>(opener)] {
        createMessage(create<PopDialog>(lines, present), opener);
    });
}

void UIManager::popMessageCallback(const std::string& picture, Callback onClosed, Widget* opener) {
    showWhen(sceneIsRunning(), [this, picture, onClosed = std::move(onClosed), opener = Weak<Widget>(opener)] {
        createMessage(create<PopDialog>(picture, onClosed), opener);
    });
}

void UIManager::popAchievementClear(int medal, const std::string& title) {
    const auto ready = [this] {
        return scene_ && !isCurrentScene(SCENE_TYPE::Title) && !isCurrentScene(SCENE_TYPE::CastleMap) && !pauseScene_;
    };
    const auto show = [this, medal, title] {
        const auto toast = create<AchievementPopUp>(medal, title);
        SmartButton* button = toast->getButton();
        button->addClickEventListener([this, button] { callDailyAndAchievementMenu(button); });
        placeToast(toast);
        achievementNoticeEnable(true);
    };
    showToastWhen(ready, show, 0.05f);
}

void UIManager::popDailyMissionClear(const std::string& text, Color color) {
    showToastWhen([this] { return isCurrentScene(SCENE_TYPE::Stage) && !inTutorial(); },
                  [this, text, color] { placeToast(create<DailyMissionClearPopUp>(text, color)); }, EVERY_FRAME);
}

void UIManager::popGameOver() {
    showWhen(anyScene(), [this] { gameOverMenu_ = open<GameOverMenu>(ZOrder::Dialog, Game::SCREEN_CENTER); });
}

void UIManager::popGameOverNotice() {
    showWhen(sceneIs(SCENE_TYPE::CastleMap), [this] { open<GameOverNotice>(ZOrder::Menu, Game::SCREEN_CENTER); });
}

void UIManager::popMoneyRewardNotice(const TrillionNumber& amount) {
    showWhen(sceneIs(SCENE_TYPE::Stage),
             [this, amount] { open<MoneyReward>(ZOrder::Toast, Game::SCREEN_CENTER, amount); });
}

void UIManager::popVideoMoneyRewardNotice(const TrillionNumber& amount) {
    showWhen(anyScene(), [this, amount] {
        auto* notice = open<MoneyReward>(ZOrder::Toast, Game::SCREEN_CENTER, amount);
        notice->setScale(0);
        notice->runAction(sequence(delay(0.05f), scaleTo(0.05f, 1)));
    });
}

void UIManager::popPartnerLockingSystemNotice() {
    showWhen(sceneIs(SCENE_TYPE::Stage), [this] { open<PartnerLockingSystemNotice>(ZOrder::Notice, screenTop()); });
}

void UIManager::popPolygonMonsterNotice() {
    showWhen(sceneIs(SCENE_TYPE::Stage), [this] { open<PolygonMonsterNotice>(ZOrder::Notice, screenTop()); });
}

void UIManager::popSaveNotice(const StoreNotice& notice) {
    saveNotices_.push_back(notice);
    // The store tells as it saves, at the end of a frame, so the notice is shown from the next one.
    if (!isScheduled(SAVE_NOTICE_KEY)) schedule(SAVE_NOTICE_KEY, EVERY_FRAME, [this] { showSaveNotice(); });
}

// With two notices queued, the first opens, and later frames return early while it is still on the
// host. Closing it takes it off the queue, the second opens once the first has left the host, and
// when that is closed too the empty queue ends the timer.
void UIManager::showSaveNotice() {
    if (saveNotices_.empty()) return unschedule(SAVE_NOTICE_KEY);
    // Over the pause while there is one, so that a player who goes from there to the title learns of it too.
    Node* host = pauseScene_ ? pauseScene_.get() : scene_.get();
    // Closed or not, it stays on screen until it has moved away, and only then may the next take its place.
    if (!host || (shownSaveNotice_ && shownSaveNotice_->getParent() == host)) return;
    if (host != director().getRunningScene()) return;
    // The notice stays at the front of the queue while it is on screen, and its close callback
    // removes it. If its scene goes first, the callback has not run, so the same notice is opened
    // again on the next host.
    shownSaveNotice_ =
        host->addAt<SaveNotice>(ZOrder::SaveNotice, saveNotices_.front(), [this] { saveNotices_.pop_front(); });
    shownSaveNotice_->setPosition(screenTop());
}

// Pop-ups that are dropped when there is no scene.

void UIManager::popRoundClearReward(AllKillKind kind, Callback onClosed) {
    // Without a scene onClosed is not called, so the caller cannot count on it.
    if (!scene_) return;
    allKillDialog_ = open<AllKillPopDialog>(ZOrder::AllKillReward, Game::SCREEN_CENTER, kind, std::move(onClosed));
}

void UIManager::popDailyBonus() {
    GameManager& game = GameManager::getInstance();
    const bool rightPlace = isCurrentScene(SCENE_TYPE::Stage) || game.isEndlessMode() || game.isDailyBonusShow();
    if (!scene_ || !rightPlace || !DailyManager::getInstance().isDailyBonusPopupCalled()) return;
    game.showDailyBonus(true);
    open<DailyBonusMenu>(ZOrder::Toast, Game::SCREEN_CENTER)->setAnchorPoint(Anchor::Top);
}

void UIManager::popMaximumMessage(MaximumKind kind, std::int64_t value) {
    // topBar also tests for the scene, which placeToast needs.
    if (topBar()) placeToast(create<MaximumPop>(kind, value));
}

void UIManager::popSpeedUpMessage(Widget* opener) {
    speedUpPop_ = open<SpeedUpPop>(ZOrder::Menu, Game::SCREEN_CENTER + Vec2{0, safeHeight()}, opener);
    if (speedUpPop_) speedUpPop_->setTag(SPEED_UP_POP_TAG);
}

void UIManager::popGameClear() {
    gameClearMenu_ = open<GameClearMenu>(ZOrder::Dialog, Game::SCREEN_CENTER);
}

void UIManager::popReview() {
    open<ReviewRewardDialog>(ZOrder::Menu, Game::SCREEN_CENTER);
}

void UIManager::popBossCutIn(int boss, Callback onFinished) {
    if (scene_) scene_->addAt<BossCutIn>(ZOrder::BossCutIn, boss, std::move(onFinished));
}

void UIManager::popBackToTitleNotice(Widget* opener) {
    open<GoBackTitleNotice>(ZOrder::Notice, Game::SCREEN_CENTER, opener);
}

void UIManager::popEndlessModeStageSelectNotice() {
    open<EndlessModeStageSelectNotice>(ZOrder::Notice, screenTop());
}

void UIManager::popGameSave(bool saved) {
    if (!scene_ || inTutorial()) return;
    // The throw is cancelled before the next test, so this happens even when a pause is already
    // there and no new one is pushed.
    if (auto* stage = dynamic_cast<GameScene*>(scene_.get())) stage->cancelThrow();
    if (isCurrentScene(SCENE_TYPE::Title) || isCurrentScene(SCENE_TYPE::Story) || pauseScene_) return;
    director().pushScene(create<PauseScene>());
    // pauseScene_ was null before the push, so a value here means that setPauseScene has been
    // called since; otherwise the dialog is not opened.
    if (pauseScene_) pauseScene_->addAt<GameSaveMenu>(ZOrder::PauseDialog, saved);
}

}  // namespace quorravel
