/*
 * Shows the gacha's rate table over the menu. setup holds the button that opened it and closePop
 * releases it, so the two calls belong together. The texts stand at fixed places that have to fit
 * the background picture.
 */
#include "ui/menus/shop/GatChaRatePop.h"

#include "core/GameManager.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {

void GatChaRatePop::setup(Widget* opener) {
    playSfx(SOUND_SFX_UI_BUTTON);
    shield_ = Shield::behind(this, 0.4f);
    opener_.hold(opener);
    setSpriteFrame("UI/bg_trade_rate_list.png");

    const auto text = [](int index) { return gameText("GETCHA_RATE_TEXT_DATA", index); };
    addText(this, text(0), 29, Anchor::Bottom, {340, 630});
    addText(this, text(1), 24, Anchor::TopLeft, {15, 600});
    addText(this, text(2), 24, Anchor::TopLeft, {15, 343});
    addCloseButton(this, {width() - 20, height() - 20}, [this] { closePop(); });
    popIn(this, 0.1f);
    // The lock is decided once, on opening; it is left out as soon as the next stage equals
    // LATE_ITEM_STAGES.
    if (GameManager::getInstance().getNextStage() < LATE_ITEM_STAGES) add<GatChaLockIcon>()->setPosition({138, 70});
}

void GatChaRatePop::closePop() {
    setButtonsTouchable(this, false);
    playSfx(SOUND_SFX_UI_CLOSE);
    opener_.release();
    shield_->vanish(0.2f);
    // The pop-in runs on this same node and may not have finished. This must come before the
    // closing action, which it would otherwise stop as well.
    stopAllActions();
    runAction(sequence(scaleTo(0.2f, 0.1f), removeSelf()));
}

GatChaLockIcon::GatChaLockIcon() : Sprite("Trade/icon_lock.png") {
    addText(this, gameText("GETCHA_LOCK_TEXT_DATA"), 13, Anchor::Bottom, {width() / 2, 0})
        ->setTextHorizontalAlignment(TextHAlignment::Center);
}

}  // namespace quorravel
