/*
 * Passes calls from the game's logic on to the bars and menus that are registered at the moment.
 * The scene and its bars arrive through getAllUIElement, the pause and the weapon list through
 * their setters, and the result menus are remembered when they are opened. Calls for a bar mostly
 * go through topBar and bottomBar, which yield null without a scene, so that the call falls
 * through. Video results go to the menu that is still remembered, and some of them take the
 * pointer out as they use it.
 */
#include "ui/menus/UIManager.h"

#include "core/GameManager.h"
#include "engine/scene/Director.h"
#include "scenes/PauseScene.h"
#include "ui/menus/BottomMenu.h"
#include "ui/menus/MenuBar.h"
#include "ui/menus/WeaponList.h"
#include "ui/menus/bars/MPBar.h"
#include "ui/menus/bars/SpeedUp.h"
#include "ui/menus/results/GameClearMenu.h"
#include "ui/menus/results/GameOverMenu.h"
#include "ui/menus/rewards/AllKillPopDialog.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

// Registration.

void UIManager::getAllUIElement(MenuBar* topBar, BottomMenu* bottomBar, Node* scene) {
    topBar_ = topBar;
    bottomBar_ = bottomBar;
    scene_ = scene;
    // A new bar has missed the updates sent while none was registered, so its buttons and its
    // weapon number are brought up to date here.
    if (bottomBar) {
        bottomBar->updateActiveBtnAvalible();
        bottomBar->updateWeaponNumber();
    }
    if (topBar) topBar->diamondUpdate(0, true);
}

// Forgets pointers and closes nothing. The pause scene, the waiting pop-ups and the queued save
// notices are left alone, so they can outlast the change of scene.
void UIManager::releaseUIContent() {
    scene_ = nullptr;
    topBar_ = nullptr;
    bottomBar_ = nullptr;
    gameOverMenu_ = nullptr;
    gameClearMenu_ = nullptr;
    speedUpPop_ = nullptr;
    weaponList_ = nullptr;
}

bool UIManager::isCurrentScene(SCENE_TYPE kind) const {
    // The scene's tag carries its SCENE_TYPE. With no scene the answer is false, whatever the
    // kind.
    return scene_ && scene_->getTag() == toInt(kind);
}

void UIManager::setPauseScene(PauseScene* scene) {
    pauseScene_ = scene;
}

void UIManager::releasePauseScene() {
    // This test keeps popScene from taking off a scene that is not the pause. The pointer is
    // cleared before the pop, so a second call returns here.
    if (!pauseScene_) return;
    pauseScene_->quit();
    pauseScene_ = nullptr;
    director().popScene();
}

void UIManager::setWeaponList(WeaponList* list) {
    weaponList_ = list;
}

void UIManager::releaseWeaponList() {
    weaponList_ = nullptr;
}

// Stores the button, in spite of the name, until a result arrives. Both results take it out, so
// one request is answered once: success leaves the button off, failure switches it on again.
void UIManager::getDiamondRewardRequestSender(Widget* button) {
    diamondRewardRequester_ = button;
}

MenuBar* UIManager::topBar() const {
    return scene_ ? topBar_.get() : nullptr;
}

BottomMenu* UIManager::bottomBar() const {
    return scene_ ? bottomBar_.get() : nullptr;
}

// The results of rewarded videos.

void UIManager::getDiamondRewardSuccess() {
    if (Widget* button = std::exchange(diamondRewardRequester_, nullptr)) button->setTouchEnabled(false);
    if (BottomMenu* bar = bottomBar()) bar->videoRewardSuccessCallback();
    popMessage({gameText("UI_MANAGER_TEXT_DATA", 0)});
}

void UIManager::getDiamondRewardFailed() {
    if (Widget* button = std::exchange(diamondRewardRequester_, nullptr)) button->setTouchEnabled(true);
}

void UIManager::speedUpRewardSuccess(int seconds) {
    if (SpeedUpPop* pop = std::exchange(speedUpPop_, nullptr)) pop->closePop();
    if (MenuBar* bar = topBar()) {
        bar->speedBtnEnabled(false);
        bar->startSpeedUp(seconds);
    }
}

void UIManager::speedUpRewardFailed() {
    // The pop-up stays open and remembered, with its buttons on again, so the player can ask once
    // more.
    if (speedUpPop_) speedUpPop_->controlBtn(true);
}

void UIManager::gameContinueSuccess() {
    releaseGameOverMenu();
}

void UIManager::gameOverMenuRewardSuccess(const TrillionNumber& /*stageCoin*/) {
    if (gameOverMenu_) gameOverMenu_->updateStageCoin();
}

void UIManager::gameOverMenuRewardFailed() {
    if (gameOverMenu_) gameOverMenu_->watchVideoFail();
}

void UIManager::gameClearMenuRewardSuccess(const TrillionNumber& /*stageCoin*/) {
    if (gameClearMenu_) gameClearMenu_->updateStageCoin();
}

void UIManager::gameClearMenuRewardFailed() {
    if (gameClearMenu_) gameClearMenu_->watchVideoFail();
}

void UIManager::roundClearRewardSuccess(const TrillionNumber& bonus) {
    // After releaseRoundClear, or once the dialog is gone, the pointer is null and the bonus is
    // paid here. A remembered dialog gets the callback instead, so the two ways exclude each
    // other.
    if (allKillDialog_) {
        allKillDialog_->watchAdsSuccessCallback();
    } else {
        // Paying is the dialog's job, but the player has watched the video even if the dialog went with its scene.
        // The bonus is the one it showed: the coins that it paid at its open have raised the bonus of the moment.
        GameManager::getInstance().addCoin(bonus, true);
    }
}

void UIManager::roundClearRewardFailed() {
    if (allKillDialog_) allKillDialog_->watchAdsFailCallback();
}

void UIManager::releaseGameOverMenu() {
    // The pointer is emptied before closeMenu runs, so a call back into this method from there
    // finds null and does not close the menu twice.
    if (GameOverMenu* menu = std::exchange(gameOverMenu_, nullptr)) menu->closeMenu();
}

void UIManager::releaseGameClearMenu() {
    gameClearMenu_ = nullptr;
}

void UIManager::releaseRoundClear() {
    allKillDialog_ = nullptr;
}

// The top bar.

bool UIManager::enableSpeedUpBtn(bool enabled) {
    MenuBar* bar = topBar();
    if (bar) bar->speedBtnEnabled(enabled);
    return bar != nullptr;
}

void UIManager::updateSpeedUpTimer(int seconds) {
    if (MenuBar* bar = topBar()) bar->speedUpTimeUpdate(seconds);
}

void UIManager::closeSpeedUpUI() {
    if (MenuBar* bar = topBar()) bar->stopSpeedUp();
}

void UIManager::achievementNoticeEnable(bool shown) {
    if (MenuBar* bar = topBar()) bar->achievementDoneNoticeEnable(shown);
}

void UIManager::dailyNoticeEnable(bool shown) {
    if (MenuBar* bar = topBar()) bar->dailyMissionDoneNoticeEnable(shown);
}

void UIManager::updateCoin(const TrillionNumber& amount, bool added) {
    if (MenuBar* bar = topBar()) bar->coinUpdate(amount, added);
}

void UIManager::updateDiamond(std::int64_t count, bool added) {
    if (MenuBar* bar = topBar()) bar->diamondUpdate(count, added);
}

void UIManager::updateRound() {
    if (MenuBar* bar = topBar()) bar->roundUpdate();
}

void UIManager::callDailyAndAchievementMenu(Widget* sender) {
    // The sender goes off first, so that a second tap on it cannot ask for the menu again.
    if (sender) sender->setTouchEnabled(false);
    if (topBar_) topBar_->callDailyAndAchievementMenuByManager();
}

void UIManager::allBtnEnable(bool enabled) {
    if (MenuBar* bar = topBar()) bar->allButtonEnabled(enabled);
    if (BottomMenu* bar = bottomBar()) bar->allBtnEnabled(enabled);
}

// The bottom bar.

bool UIManager::diamondRewardNoticeEnabled(bool shown) {
    BottomMenu* bar = bottomBar();
    if (bar) bar->diamondRewardNoticeEnabled(shown);
    return bar != nullptr;
}

void UIManager::weaponListUINoticeEnabled(bool shown) {
    if (BottomMenu* bar = bottomBar()) bar->weaponListNoticeEnabled(shown);
}

void UIManager::updateWeaponNumber() {
    BottomMenu* bar = bottomBar();
    // An open weapon list is refreshed only along with the bar; without a bar both are skipped.
    if (!bar) return;
    bar->updateWeaponNumber();
    if (weaponList_) weaponList_->setupScrollView();
}

void UIManager::updateMP(int mp, int maximum) {
    if (BottomMenu* bar = bottomBar()) bar->getMPBar()->updateMP(mp, maximum);
}

void UIManager::enableActiveSkill(SummonKind summon) {
    if (BottomMenu* bar = bottomBar()) bar->enableActiveBtn(summon);
}

void UIManager::updateActiveBtnAvalible() {
    if (BottomMenu* bar = bottomBar()) bar->updateActiveBtnAvalible();
}

void UIManager::updateActivatedSummon(SummonKind summon, const std::string& text) {
    if (BottomMenu* bar = bottomBar()) bar->updateActivatedSummon(summon, text, false);
}

void UIManager::deactivateActiveSkill(SummonKind summon) {
    // Uses the same bar call as updateActivatedSummon, but with no text and the last argument
    // true.
    if (BottomMenu* bar = bottomBar()) bar->updateActivatedSummon(summon, {}, true);
}

void UIManager::callShopMenu() {
    if (BottomMenu* bar = bottomBar()) bar->callShopMenu();
}

}  // namespace quorravel
