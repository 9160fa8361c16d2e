/*
 * Builds one row of the shop list from a table of texts, and keeps the video's row in step with
 * its reward. Both kinds share the frame, texts, button and badge; the video's row goes on to add
 * a diamond icon with its count, and asks for updates. Each update then shows either the badge,
 * while a reward can be had, or the countdown note.
 */
#include "ui/menus/shop/ShopSlot.h"

#include "core/GameManager.h"
#include "ui/widgets/Badge.h"

namespace quorravel {

void ShopSlot::setup(Kind kind) {
    const bool video = kind == Kind::VideoDiamonds;
    // The kind is the table's row and the argument its column: for the video, text(3) reads row 1,
    // column 3.
    const auto text = [kind](int column) { return gameText("SHOP_TEXT_DATA", toInt(kind), column); };
    auto* frame = add<Sprite>("UI/frame_list.png");
    setContentSize(frame->getContentSize());

    const auto* picture = addSprite(frame, video ? "UI/movie.png" : "UI/trade.png", Anchor::BottomLeft, {5, 5});
    const auto* title = addText(frame, text(0), 24, Anchor::TopLeft, {picture->width() + 10, height() - 10});
    auto* description = addText(frame, text(1), 18, Anchor::TopLeft, below(title, 5));
    description->setTextColor("diamond", {254, 200, 21});
    // Column 2 of the video's row holds its count of diamonds, so its note comes from column 3.
    note_ = addText(frame, text(video ? 3 : 2), 18, Anchor::TopLeft, below(description, 5));

    const auto look = ButtonLook::lockable(video ? "UI/btn_get_diamond3" : "UI/btn_trade");
    button_ = addButton(frame, look, Anchor::TopRight, {width() - 10, height() - 10}, nullptr);
    badge_ = frame->addAt<Badge>(1, button_->getPosition() - Vec2{button_->width() - 5, 5});
    // The gacha's row asks for no updates, so its badge stays hidden, as Badge makes it.
    if (!video) return;

    const auto* icon = addSprite(frame, "UI/icon_diamond.png", Anchor::TopLeft,
                                 description->getPosition() + Vec2{description->width(), 0});
    addText(frame, text(2), 18, Anchor::TopLeft, icon->getPosition() + Vec2{icon->width() + 5, 0})
        ->setTextColor("diamondCount", {254, 200, 21});
    scheduleUpdate();
}

void ShopSlot::update(float /*seconds*/) {
    const GameManager& game = GameManager::getInstance();
    const bool available = game.isDiamondRewardEnabled();
    note_->setVisible(!available);
    badge_->setVisible(available);
    if (available) return;
    note_->setString(format(gameText("MOVIE_DIAMOND_TEXT_DATA", 3), game.getRewardTimerUI()));
    note_->setTextColor("time", {255, 50, 50});
}

}  // namespace quorravel
