/*
 * Builds the title screen over the throne room and leads from it to the loading scene or the
 * opening story. `init()` loads the saved game and reaches `setupTitle()` directly or by way of
 * the language chooser; the actors and title elements must exist before `startTitle()` walks the
 * hero in. `titleAnimation()` is the shared switch that fades the elements and decides when the
 * buttons take touches. Endless mode goes through a rule notice until the player has once chosen
 * to go on from it.
 */
#include "scenes/TitleScene.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ZOrder.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "scenes/LoadingScene.h"
#include "scenes/story/ThroneRoom.h"
#include "services/AudioManager.h"
#include "ui/menus/LanguageSelectUI.h"
#include "ui/menus/TitleRankingHeading.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

void TitleScene::init() {
    auto& game = GameManager::getInstance();
    // Must come first, since the castle's colour and the choice between chooser and title depend
    // on the loaded state.
    game.loadGame();
    titleLayer_ = add<Layer>();
    room_ = titleLayer_->add<ThroneRoom>();
    if (!game.isGameBegin()) room_->upperCastle().setColor(Color::BLACK);
    if (game.isLanguageSelected()) return setupTitle();

    auto* chooser = titleLayer_->add<LanguageSelectUI>([this] { setupTitle(); });
    chooser->setPosition({Game::SCREEN_CENTER.x, Game::SCREEN_SIZE.height});
    // The chooser starts at the full screen height and slides down by half of it: on a screen 1000
    // high, from 1000 to 500.
    chooser->runAction(moveBy(0.2f, {0, -Game::SCREEN_SIZE.height / 2}));
}

// Runs once a language is known. The buttons have to be made before their listeners are attached,
// and all elements before `startTitle()` fades them.
void TitleScene::setupTitle() {
    addHero(*titleLayer_, ACTOR_Z, {Game::SCREEN_CENTER.x, 0});
    addDemon(*titleLayer_, ACTOR_Z, {Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_TOP - 300});
    addTitleElements();

    auto& game = GameManager::getInstance();
    if (game.isGameBegin()) {
        startButton_->addClickEventListener([this] { loadScene(CurrentGameMode::Normal); });
        endlessButton_->addClickEventListener([this, &game] {
            game.isEndlessModeTitleNoticeShown() ? loadScene(CurrentGameMode::Endless) : showEndlessModeRule();
        });
    } else {
        startButton_->addClickEventListener([this] { watchOpenning(); });
    }
    setTag(SCENE_TYPE::Title);
    game.initScene(this);
    startTitle();
}

void TitleScene::addTitleElements() {
    const auto& game = GameManager::getInstance();
    const Vec2 center = Game::SCREEN_CENTER;
    logo_ = addSprite(titleLayer_, "UI/title_logo.png", Anchor::Center, center, ZOrder::Menu);
    rankingHeading_ = titleLayer_->addAt<TitleRankingHeading>(ZOrder::Menu);
    rankingHeading_->placeAt(Anchor::Top, {center.x, Game::SCREEN_SAFE_TOP});

    const Vec2 start = center - Vec2{0, 200};
    startButton_ = addButton(titleLayer_, "UI/btn_gamestart", Anchor::Center, start, {}, ZOrder::Menu);
    // The notice and the endless button are spaced from the start button by its height. With a
    // height of 80, the endless button is centred 90 below it and the notice stands 50 above its
    // centre.
    const float buttonHeight = startButton_->height();
    endlessButton_ = addButton(titleLayer_, ButtonLook::lockable("UI/btn_endless"), Anchor::Center,
                               start - Vec2{0, buttonHeight + 10}, {}, ZOrder::Menu);
    // Being enabled records whether the mode is unlocked. `titleAnimation()` reads it back when it
    // decides whether the button may be touched.
    endlessButton_->setEnabled(game.isEndlessModeUnlocked());
    notice_ = addText(titleLayer_, game.getEnteringSceneNotice(), 24, Anchor::Bottom,
                      start + Vec2{0, buttonHeight / 2 + 10}, ZOrder::Menu);

    // The elements begin untouchable and transparent, and wait for `titleAnimation(true)`.
    for (Widget* button : {startButton_, endlessButton_}) button->setTouchEnabled(false);
    for (Node* element : titleElements()) element->setOpacity(0);
}

std::array<Node*, 5> TitleScene::titleElements() const {
    return {logo_, rankingHeading_, startButton_, endlessButton_, notice_};
}

void TitleScene::startTitle() {
    const bool begun = GameManager::getInstance().isGameBegin();
    AudioManager::getInstance().playBgm(begun ? SOUND_BGM_TITLE : SOUND_BGM_STORY);
    if (begun) {
        enum Entrance { Reborn, Laughing, Still, Count };
        // Draws one of three entrances with equal chances; `Still` starts nothing, so the demon
        // stays as he was added.
        const int entrance = randomBelow(Count);
        if (entrance == Reborn) runAction(sequence(demon().birth(), delay(1), call([this] { demon().laugth(); })));
        if (entrance == Laughing) demon().laugth();
    } else {
        // In a new game he stays unseen until the opening story fades him in.
        demon().setOpacity(0);
    }
    runAction(sequence(hero().walkTo(room_->heroMark(), 0.75f), call([this] { titleAnimation(true); })));
}

void TitleScene::titleAnimation(bool shown) {
    for (Node* element : titleElements()) element->runAction(shown ? fadeIn(1) : fadeOut(1));
    if (!shown) {
        for (Widget* button : {startButton_, endlessButton_}) button->setTouchEnabled(false);
        return;
    }
    // The wait is slightly longer than the one second fade, so no button reacts while it is still
    // appearing. A locked endless button stays untouchable.
    runAction(sequence(delay(1.1f), call([this] {
                           rankingHeading_->scheduleUpdate();
                           startButton_->setTouchEnabled(true);
                           endlessButton_->setTouchEnabled(endlessButton_->isEnabled());
                       })));
}

void TitleScene::loadScene(CurrentGameMode mode) {
    auto& game = GameManager::getInstance();
    game.initGameMode(mode);
    // Locks both buttons at once, so a second tap can't start another change of scene during the
    // 0.4 second transition.
    titleAnimation(false);
    playSfx(SOUND_SFX_UI_BUY_ENABLE);
    game.releaseScene();
    director().replaceScene(create<LoadingScene>(), 0.4f);
}

void TitleScene::showEndlessModeRule() {
    endlessButton_->setTouchEnabled(false);
    playSfx(SOUND_SFX_UI_BUTTON);

    // It would take the taps on the part of the notice that covers it.
    startButton_->setTouchEnabled(false);
    auto* notice = addSprite(this, "UI/bg_endless.png", Anchor::Center, Game::SCREEN_CENTER, ZOrder::Menu);
    // The listeners outlive this method, so the notice pointer and the answer are captured by
    // value.
    const auto addChoice = [this, notice](const ButtonLook& look, Vec2 position, bool go) {
        const auto choose = [this, notice, go] { enterEndlessMode(*notice, go); };
        ruleButtons_.add(addButton(notice, look, Anchor::Bottom, position, choose));
    };
    // Drops the buttons of a notice opened earlier; they were its children and went away with it.
    ruleButtons_.clear();
    addChoice("UI/btn_go_endless", {notice->width() / 2, 20}, true);
    addChoice(ButtonLook::always("UI/btn_close.png"), {notice->width() - 50, notice->height() - 25}, false);

    logo_->runAction(fadeOut(0.2f));
    notice->setScale(0.1f);
    // Keeps the small, unscaled start of the notice out of sight for the first 0.1 seconds.
    notice->setVisible(false);
    notice->runAction(sequence(delay(0.1f), show(), scaleTo(0.2f, 1)));
}

void TitleScene::enterEndlessMode(Node& notice, bool go) {
    ruleButtons_.setTouchEnabled(false);
    playSfx(go ? SOUND_SFX_UI_BUTTON : SOUND_SFX_UI_CLOSE);
    // Stays empty when the player closes the notice, which then only shrinks and is removed.
    Action afterwards;
    if (go) {
        // Recorded only when the player goes on. After a mere close, the endless button shows the
        // rule again.
        GameManager::getInstance().endlessModeTitleNoticeIsShown();
        afterwards = call([this] { loadScene(CurrentGameMode::Endless); });
    } else {
        logo_->runAction(fadeIn(0.2f));
        // Both can be unlocked without checking `isEnabled()`: the notice opens only from a tap on
        // the endless button, so that one was usable already.
        for (Widget* button : {startButton_, endlessButton_}) button->setTouchEnabled(true);
    }
    // Ends the opening animation if it is still running, or the two would scale the notice against
    // each other.
    notice.stopAllActions();
    notice.runAction(sequence(scaleTo(0.2f, 0), afterwards, removeSelf()));
}

}  // namespace quorravel
