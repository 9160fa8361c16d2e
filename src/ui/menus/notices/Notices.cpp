/*
 * Puts up pop-up notices and takes them down again. Notice supplies the shield, the shared drop
 * from above and leave, through which its kinds make their exits; their constructors start the
 * entrances. GameOverNotice is a plain Sprite with a shield behind it, and its one button first
 * turns the page and then closes.
 */
#include "ui/menus/notices/Notices.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/Director.h"
#include "scenes/TitleScene.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {

// As a child, the shield moves and scales with the notice. It reaches one and a half screens each
// way from the notice's middle, so it still covers a screen whose centre is a full screen away.
Notice::Notice(const char* picture) : Sprite(picture), shield_(addAt<Shield>(-1, Game::SCREEN_SIZE * 3)) {
    shield_->setPosition(getContentSize().center());
}

void Notice::leave(float shieldSeconds, const Action& exit) {
    setButtonsTouchable(this, false);
    // An entrance still under way would go on moving or scaling the notice against its exit. The
    // shield fades first, and the exit starts only when that is done.
    stopAllActions();
    runAction(sequence(targeted(shield_, fadeOut(shieldSeconds)), exit));
}

Action Notice::dropIn() {
    // A relative move, so the end depends on where the notice was put: from the screen's top edge
    // it stops 100 above the centre.
    return moveBy(0.2f, {0, 100 - Game::SCREEN_CENTER.y});
}

void Notice::closeUpwards() {
    leave(0.2f, sequence(moveBy(0.2f, {0, Game::SCREEN_SIZE.height}), removeSelf()));
}

EndlessModeStageSelectNotice::EndlessModeStageSelectNotice() : Notice("UI/bg_opened_endless.png") {
    addButton(this, "UI/btn_ok", Anchor::Bottom, {width() / 2, 20}, [this] { close(); });
    runAction(sequence(moveTo(0.1f, Game::SCREEN_CENTER), targeted(shield_, fadeIn(0.2f))));
}

void EndlessModeStageSelectNotice::close() {
    leave(0.1f, sequence(moveBy(0.1f, {0, Game::SCREEN_CENTER.y}), removeSelf()));
}

PartnerLockingSystemNotice::PartnerLockingSystemNotice() : Notice("UI/bg_partner_lock_tips.png") {
    addButton(this, ButtonLook::always("UI/btn_ok_off.png"), Anchor::Bottom, {width() / 2, 20}, [this] { close(); });
    runAction(sequence(dropIn(), targeted(shield_, fadeIn(0.2f))));
}

PolygonMonsterNotice::PolygonMonsterNotice() : Notice("UI/bg_polygon_monster.png") {
    // The lambda shares this counter, so the texts are taken in the order of the calls below.
    // Moving a call changes which text each place gets.
    int index = 0;
    const auto addLine = [this, &index](float size, Vec2 anchor, Vec2 position) {
        auto* line = addText(this, gameText("POLYGON_MONSTER_NOTICE_TEXT_DATA", index++), size, anchor, position);
        line->setTextColor("title", Color::YELLOW);
        return line;
    };
    const auto* rule = addLine(24, Anchor::TopLeft, {40, 500});
    addLine(22, Anchor::TopLeft, below(rule, 5) + Vec2{rule->width() / 2, 0});
    const auto* advice = addLine(28, Anchor::TopLeft, {30, 175});
    const auto* detail = addLine(22, Anchor::TopLeft, below(advice, 5) + Vec2{advice->width() / 2 - 80, 0});
    addLine(20, Anchor::Top, {width() / 2, below(detail, 5).y});

    addButton(this, "UI/btn_ok", Anchor::Bottom, {width() / 2, 15}, [this] { closePop(); });
    runAction(spawn(dropIn(), targeted(shield_, fadeIn(0.2f))));
}

GoBackTitleNotice::GoBackTitleNotice(Widget* opener) : Notice("UI/bg_small.png") {
    opener_.hold(opener);
    addText(this, GameDataManager::getInstance().getGoBackTitleText(), 20, Anchor::Center,
            getContentSize().center() + Vec2{0, 20});
    addButton(this, "UI/btn_titleback", Anchor::Bottom, {width() / 2, 20}, [this] { close(true); });
    addCloseButton(this, {width() - 40, height() - 10}, [this] { close(false); });
    // Starts at nothing and grows to full size, shield included, so the shield is faded in only
    // after the growth.
    setScale(0);
    runAction(sequence(scaleTo(0.2f, 1), targeted(shield_, fadeIn(0.1f))));
}

void GoBackTitleNotice::close(bool goBack) {
    // The opener is released only when the player stays; on the way to the title the whole scene
    // is replaced.
    if (!goBack) {
        opener_.release();
        leave(0.1f, sequence(scaleTo(0.2f, 0), removeSelf()));
        return;
    }
    GameManager::getInstance().releaseScene();
    // The notice's own shield shrinks with it, and no castle may be entered from a map that has been released.
    getParent()->addAt<Shield>(getLocalZOrder());
    leave(0.1f, sequence(scaleTo(0.2f, 0), call([] { director().replaceScene(create<TitleScene>(), 0.1f); })));
}

GameOverNotice::GameOverNotice() : Sprite("UI/bg_gameover_tips_0.png") {
    // Lets the button fade with the picture. Without it the button would stand there in full while
    // the notice is still transparent.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    Shield::behind(this, 0);
    okButton_ = addButton(this, "UI/btn_ok", Anchor::Bottom, {width() / 2, 10}, [this] { nextPage(); });
    runAction(fadeIn(0.2f));
}

void GameOverNotice::nextPage() {
    playSfx(SOUND_SFX_UI_BUTTON);
    setSpriteFrame("UI/bg_gameover_tips_1.png");
    okButton_->addClickEventListener([this] { close(); });
}

void GameOverNotice::close() {
    playSfx(SOUND_SFX_UI_CLOSE);
    okButton_->setTouchEnabled(false);
    // Ends a fade-in that may still be running, so that it does not work against the fade-out.
    stopAllActions();
    runAction(sequence(fadeOut(0.2f), removeSelf()));
}

}  // namespace quorravel
