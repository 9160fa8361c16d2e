/*
 * Swaps between a sliding button that offers a speed-up and a plate that counts down the running
 * one. updateTime slides the button away and shows the plate; closeSpeedUp only hides the plate,
 * so the button needs its own call to come back. The pop-up keeps its buttons off while it slides
 * in or out.
 */
#include "ui/menus/bars/SpeedUp.h"

#include "core/GameManager.h"
#include "ui/menus/UIManager.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {

void SpeedUpBtn::setup() {
    button_ = addButton(this, "UI/btn_speedup", Anchor::Center, {0, safeHeight()},
                        [this] { UIManager::getInstance().popSpeedUpMessage(button_); });
    button_->setVisible(false);
    plate_ = add<Sprite>("UI/bg_speed_up_count.png");
    plate_->setVisible(false);
    time_ = addText(plate_, {}, 18, Anchor::Bottom, {plate_->width() / 2, 8});
}

void SpeedUpBtn::setAnchorPoint(Vec2 anchor) {
    button_->setAnchorPoint(anchor);
    plate_->setAnchorPoint(anchor);
}

void SpeedUpBtn::btnEnabled(bool enabled) {
    // Lets updateTime ask for the button to be hidden again and again without restarting its
    // slide.
    if (enabled == shown_) return;
    shown_ = enabled;
    // Also drops the end of the earlier slide, which would otherwise turn touch on for a button on
    // its way out, or hide one on its way in.
    button_->stopAllActions();
    button_->setTouchEnabled(false);
    if (enabled) {
        button_->setVisible(true);
        button_->runAction(sequence(moveTo(0.3f, {0, 0}), call([this] { button_->setTouchEnabled(true); })));
    } else {
        button_->runAction(sequence(moveTo(0.3f, {0, safeHeight()}), hide()));
    }
}

void SpeedUpBtn::updateTime(int seconds) {
    btnEnabled(false);
    startSpeedUp();
    // 125 seconds read 02:05. There are no hours, so 3600 read 60:00.
    time_->setString(format("{tag=\"speed\"}%02d:%02d{/tag}", seconds / 60, seconds % 60));
    time_->setTextColor("speed", {255, 215, 0});
}

void SpeedUpPop::setup(Widget* opener) {
    opener_.hold(opener);
    playSfx(SOUND_SFX_UI_BUTTON);
    shield_ = Shield::behind(this);
    setSpriteFrame("UI/bg_speed_up.png");
    buttons_.add(addButton(this, "UI/btn_speedup_yes", Anchor::Center, {width() / 2, 50}, [this] { watchVideo(); }));
    buttons_.add(addCloseButton(this, {width(), height()}, [this] { closePop(); }));
    controlBtn(false);
    runAction(sequence(slideDown(0.3f), call([this] { controlBtn(true); })));
}

void SpeedUpPop::watchVideo() {
    controlBtn(false);
    GameManager::getInstance().watchVideo(VideoType::SpeedUp);
}

void SpeedUpPop::closePop() {
    controlBtn(false);
    // Emptied only after controlBtn has switched the buttons off, since that call works through
    // this group.
    buttons_.clear();
    opener_.release();
    shield_->vanish(0.2f);
    playSfx(SOUND_SFX_UI_CLOSE);
    runAction(sequence(slideUp(0.3f), removeSelf()));
}

}  // namespace quorravel
