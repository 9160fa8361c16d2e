/*
 * Shows the pause dialog, which drops in from above, plays a looping throw and leaves by one of
 * two buttons. Both lead to `closeMenu`, which slides the dialog away, pops the pause scene and,
 * if asked, goes on to the title. The buttons work only between the two slides.
 */
#include "ui/menus/GameSaveMenu.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/Director.h"
#include "scenes/TitleScene.h"
#include "ui/menus/UIManager.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {

void GameSaveMenu::setup(bool saved) {
    // The pause pictures have to be loaded before the first sprite frame from `Pause/` is set
    // below.
    GameDataManager::getInstance().loadGameTexture(TexturePlist::Pause);
    shield_ = Shield::behind(this);
    // The frame also gives the dialog its size, which the positions of the buttons and the hero
    // are worked out from.
    setSpriteFrame(saved ? "Pause/dialog_pause.png" : "Pause/dialog_pause_unsaved.png");
    addButton(this, "UI/btn_play", Anchor::Center, {width() / 2, 150}, [this] { closeMenu(false); });
    addButton(this, "UI/btn_titleback", Anchor::Center, {width() / 2, 75}, [this] { closeMenu(true); });
    addPractisingHero();

    controlBtn(false);
    setPosition(Game::SCREEN_CENTER + Vec2{0, safeHeight()});
    runAction(sequence(slideDown(0.2f), call([this] { controlBtn(true); })));
}

void GameSaveMenu::addPractisingHero() {
    const Vec2 middle = getContentSize().center();
    auto* hero = addSprite(this, "Pause/00_attack_00.png", Anchor::Center, middle);
    auto* sword = addSprite(this, "Pause/00_sword_00_02.png", Anchor::Center, middle);
    sword->setVisible(false);
    sword->runAction(repeatForever(animate("Pause/00_sword_00_%02d.png", 0, 2, 0.05f)));

    const float across = middle.x - 10;
    const float up = (middle.y - 100) / 2;
    // The sword flies a diamond and ends where it began, so that the loop does not drift. From a
    // middle of {200, 300}, `across` is 190 and `up` is 100: it passes {390, 400}, {200, 500} and
    // {10, 400}.
    const Action flight = sequence(show(), moveBy(0.2f, {across, up}), moveBy(0.2f, {-across, up}),
                                   moveBy(0.2f, {-across, -up}), moveBy(0.2f, {across, -up}), delay(0.1f), hide());
    const Action swing = animate("Pause/00_attack_%02d.png", 0, 2, 0.2f);
    // The hero's action drives the sword too: `targeted` runs the flight on it from halfway
    // through the swing. The pause of 0.8 seconds starts when the longer of the two is over.
    hero->runAction(repeatForever(
        sequence(spawn(swing, sequence(delay(swing.getDuration() / 2), targeted(sword, flight))), delay(0.8f))));
}

void GameSaveMenu::controlBtn(bool enabled) {
    setButtonsTouchable(this, enabled);
}

void GameSaveMenu::closeMenu(bool toTitle) {
    controlBtn(false);
    shield_->vanish(0.2f);
    playSfx(SOUND_SFX_UI_CLOSE);
    // One call for both, since popping the pause scene takes this dialog and its actions away.
    runAction(sequence(slideUp(0.3f), delay(0.1f), call([toTitle] {
                           // The pause scene goes first, so that `exit` replaces the stage below
                           // it. Only `toTitle` is captured and `exit` is static, so neither needs
                           // the dialog any more.
                           UIManager::getInstance().releasePauseScene();
                           if (toTitle) exit();
                       })));
}

// Nothing is saved here: `MenuBar::callPauseMenu` saves before it asks for the pause.
void GameSaveMenu::exit() {
    GameManager::getInstance().releaseScene();
    director().replaceScene(create<TitleScene>(), 0.3f);
}

}  // namespace quorravel
