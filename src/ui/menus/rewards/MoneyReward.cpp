/*
 * Shows an amount of coins on a small panel with an OK button. It pays nothing itself: setup only
 * formats the amount it is given, and close shrinks the panel and removes the node.
 */
#include "ui/menus/rewards/MoneyReward.h"

#include "number/TrillionNumber.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {

SmartText* addCoinLine(Node* frame, const std::string& pattern, const TrillionNumber& amount, float fontSize, float y) {
    auto* coin = addSprite(frame, "UI/icon_coin.png", Anchor::BottomRight, {});
    // Moving the text right by half the coin's width centres the pair. With a frame of 400, a coin
    // of 40 and a text of 160, the text spans 140 to 300 and the coin 100 to 140, so both together
    // centre on 200.
    auto* text = addText(frame, format(pattern, amount.toStringWithUnit(2)), fontSize, Anchor::Bottom,
                         {(coin->width() + frame->width()) / 2, y});
    coin->setPosition(text->getPosition() - Vec2{text->width() / 2, 0});
    return text;
}

void MoneyReward::setup(const TrillionNumber& amount) {
    background_ = add<Sprite>("UI/bg_money_reward.png");
    const Vec2 middle = background_->getContentSize().center();
    addCoinLine(background_, gameText("MONEY_REWARD_TEXT_DATA", 0), amount, 23, middle.y)
        ->setTextColor("money", Color::ORANGE);
    okButton_ = addButton(background_, "UI/btn_ok", Anchor::Bottom, {middle.x, 25}, [this] { close(); });
    popIn(background_, 0);
    shield_ = Shield::behind(this, 0.1f);
}

void MoneyReward::close() {
    playSfx(SOUND_SFX_UI_CLOSE);
    okButton_->setTouchEnabled(false);
    shield_->vanish(0.1f);
    // Stops a pop-in that may still be running, which would otherwise work on the same scale as
    // the shrinking.
    background_->stopAllActions();
    runAction(sequence(targeted(background_, scaleTo(0.1f, 0)), removeSelf()));
}

}  // namespace quorravel
