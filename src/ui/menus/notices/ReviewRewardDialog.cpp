/*
 * Slides a dialog with two buttons down over a shield and closes it by sliding it up again. The
 * right button leads to cancel() on both pages, and secondPage_ decides whether that turns the
 * page or closes the dialog. review() ends through the same path.
 */
#include "ui/menus/notices/ReviewRewardDialog.h"

#include "core/Game.h"
#include "ui/menus/SupportMail.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {

void ReviewRewardDialog::setup() {
    background_ = addSprite(this, "UI/bg_review.png", Anchor::Center, {0, safeHeight()});
    const float middle = background_->width() / 2;
    leftButton_ =
        addButton(background_, "UI/btn_review_yes", Anchor::BottomRight, {middle - 10, 25}, [this] { review(); });
    rightButton_ = addButton(background_, "UI/btn_no", Anchor::BottomLeft, {middle + 10, 25}, [this] { cancel(); });
    shield_ = Shield::behind(this);
    // The buttons stay off until the slide down has ended, so no press can start the slide up
    // while it still runs.
    btnEnable(false);
    runAction(sequence(slideDown(0.2f), call([this] { btnEnable(true); })));
}

void ReviewRewardDialog::review() {
    playSfx(SOUND_SFX_UI_BUTTON);
    // Set before cancel(), which would otherwise turn to the mail page instead of closing.
    secondPage_ = true;
    Game::getInstance().review();
    cancel();
}

void ReviewRewardDialog::cancel() {
    playSfx(SOUND_SFX_UI_BUTTON);
    // The first "no" finds false here and falls through to the second page; the next press finds
    // true and closes.
    if (std::exchange(secondPage_, true)) {
        btnEnable(false);
        shield_->vanish(0.2f);
        runAction(sequence(slideUp(0.2f), call([this] { deleteSelf(); })));
        return;
    }
    background_->setSpriteFrame("UI/bg_review_mail.png");
    ButtonLook("UI/btn_review_mail").applyTo(leftButton_);
    leftButton_->addClickEventListener([this] { email(); });
    ButtonLook("UI/btn_later").applyTo(rightButton_);
}

void ReviewRewardDialog::email() {
    playSfx(SOUND_SFX_UI_BUTTON);
    writeSupportMail();
}

void ReviewRewardDialog::btnEnable(bool enabled) {
    setButtonsTouchable(this, enabled);
}

void ReviewRewardDialog::deleteSelf() {
    btnEnable(false);
    removeFromParent();
}

}  // namespace quorravel
