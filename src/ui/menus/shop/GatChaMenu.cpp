/*
 * Runs the gacha from payment to result. startGatCha takes the diamonds, draws the items and
 * saves, and only then plays the actions that addDrawnItem built for them; getItemDialog follows
 * when the last has ended. While drawing_ is set, no second draw can start and diamondCheck leaves
 * the buttons alone. The shop's panel is hidden in setup and brought back in returnToMenu.
 */
#include "ui/menus/shop/GatChaMenu.h"

#include "core/GameManager.h"
#include "progression/ItemManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/shop/GatChaRatePop.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Shield.h"

namespace quorravel {
namespace {

constexpr const char* DIAMOND_CHECK_KEY = "DIAMOND_CHECK_KEY";
constexpr const char* TEXTS = "GATCHA_DATA";
enum Text { Welcome, OneResult, TenResult, TenPrice, OnePrice };

constexpr int DIAMONDS_PER_ITEM = 10;
constexpr int SHOP_PANEL_TAG = 1;

/// Ten items land in two rows of five, measured from the place of a single one.
constexpr auto ITEM_EFFECT_POSITION = [] {
    std::array<Vec2, 10> places;
    // Index 0 lands at (-250, 0) and index 7 at (0, -100), right below the middle of the upper
    // row.
    for (int i = 0; i < 10; ++i) places[i] = {125 * (i % 5 - 2), -100 * (i / 5)};
    return places;
}();

int priceOf(GatChaType type) {
    // The enum's value is the number of items, so one costs 10 diamonds and ten cost 100.
    return toInt(type) * DIAMONDS_PER_ITEM;
}

bool canAfford(GatChaType type) {
    return GameManager::getInstance().getDiamond() >= priceOf(type);
}

}  // namespace

void GatChaMenu::setup(Node* shopPanel, Callback onClosed) {
    GameDataManager::getInstance().loadGameTexture(TexturePlist::Trade);
    onClosed_ = std::move(onClosed);
    shopPanel_ = shopPanel;
    // The panel may still be growing back from an earlier visit, since returnToMenu calls
    // onClosed_ before that has finished. The shared tag lets each side stop the other's action.
    shopPanel->stopActionByTag(SHOP_PANEL_TAG);
    shopPanel->runAction(sequence(scaleTo(0.4f, 0.1f), hide()), SHOP_PANEL_TAG);
    Shield::behind(this, 0);

    frame_ = add<Sprite>("Trade/frame.png");
    // The menu takes on the frame's size, and the layout below reads it through width() and
    // height(), so this has to come first.
    setContentSize(frame_->getContentSize());
    frame_->setPositionY(100 - height() / 2);
    frame_->setCascadeOpacityEnabled(true);
    popIn(frame_, 0.1f);
    tradeBackground_ = add<Sprite>("Trade/bg_trade_00.png");
    tradeBackground_->setPositionY(tradeBackground_->height() + 50);
    tradeBackground_->setVisible(false);

    title_ = addText(frame_, gameText(TEXTS, Welcome), 24, Anchor::Top, {width() / 2, height() - 20});
    addPriceLine(GatChaType::Ten, TenPrice, Anchor::BottomLeft, height() / 2 + 10);
    addPriceLine(GatChaType::One, OnePrice, Anchor::TopLeft, height() / 2 - 10);
    tenDraws_ = addDrawButton(GatChaType::Ten, "UI/btn_trade10", -1);
    oneDraw_ = addDrawButton(GatChaType::One, "UI/btn_trade01", 1);
    auto* rates =
        buttons_.add(addButton(frame_, "UI/btn_trade_rate", Anchor::Center, {width() - 100, height() - 100}, nullptr));
    // The listener needs the button's own pointer, which exists only after addButton has returned.
    rates->addClickEventListener([this, rates] { showRateList(rates); });
    buttons_.add(addCloseButton(frame_, {width() - 50, height()}, [this] { returnToMenu(); }));

    diamondCheck();
    // Checked on every frame, so the draw buttons follow the balance while the menu is open.
    schedule(DIAMOND_CHECK_KEY, EVERY_FRAME, [this] { diamondCheck(); });
    TutorialManager::getInstance().advanceIfWaiting(TutorialStep::GachaOpened);
}

void GatChaMenu::addPriceLine(GatChaType type, int textIndex, Vec2 anchor, float y) {
    auto* caption = addText(frame_, gameText(TEXTS, textIndex), 24, anchor, {});
    // The caption ends at the middle of the frame, and its width is known only once it exists. In
    // a frame 600 wide, a caption of 180 starts at 120, and the icon follows at 310.
    caption->setPosition({width() / 2 - caption->width(), y});
    const auto* icon = addSprite(frame_, "UI/icon_diamond_middle.png", anchor, {width() / 2 + 10, y});
    addText(frame_, format("{tag=\"cost\"}%d{/tag}", priceOf(type)), 24, anchor,
            {icon->getBoundingBox().right() + 10, y})
        ->setTextColor("cost", {255, 255, 102});
}

SmartButton* GatChaMenu::addDrawButton(GatChaType type, const char* stem, float side) {
    auto* button =
        addButton(frame_, ButtonLook::lockable(stem), Anchor::Center, {}, [this, type] { startGatCha(type); });
    // A side of -1 puts the button left of the middle and 1 right of it. Each keeps 10 from the
    // middle, so a button 200 wide has its centre 110 away.
    button->setPosition({width() / 2 + side * (button->width() / 2 + 10), button->height()});
    return buttons_.add(button);
}

void GatChaMenu::diamondCheck() {
    if (drawing_) return;
    oneDraw_->setEnabled(canAfford(GatChaType::One));
    tenDraws_->setEnabled(canAfford(GatChaType::Ten));
}

void GatChaMenu::startGatCha(GatChaType type) {
    // The balance is tested again here, because the method is public and can be called without the
    // button.
    if (drawing_ || !canAfford(type)) return;
    TutorialManager::getInstance().advanceIfWaiting(TutorialStep::GachaStarted);
    playSfx(SOUND_SFX_UI_BUTTON);
    // This covers the close button too, so the player cannot leave by it in the middle of a draw.
    controlBtn(false);
    drawing_ = true;
    GameManager::getInstance().useDiamond(priceOf(type));

    frame_->runAction(fadeOut(0.3f));
    // Clears the box and the items of the previous draw, which stay in view until then.
    tradeBackground_->removeAllChildren();
    tradeBackground_->setVisible(true);
    tradeBackground_->runAction(repeatForever(animate("Trade/bg_trade_%02d.png", 1, 2, 0.1f)));
    auto* box = tradeBackground_->add<Sprite>("Trade/trade_box_00.png");
    box->setPosition({tradeBackground_->width() / 2, 10 + box->height() / 2});
    const Action opening = animate("Trade/trade_box_%02d.png", 0, 3, 0.2f);
    box->runAction(spawn(sound(SOUND_SFX_UI_TRADE_BOX_DROP), opening));

    const Vec2 top{tradeBackground_->width() / 2, tradeBackground_->height() - 50};
    std::vector<Action> arrivals;
    int item = 0;
    for (int index = 0; index < toInt(type); ++index) {
        // The item is drawn here, not when its ball lands. After the loop the variable holds the
        // last id, which getItemDialog names only for a single draw.
        item = getItem();
        const Vec2 place = type == GatChaType::One ? top : top + ITEM_EFFECT_POSITION.at(index);
        // The arrivals run side by side and differ in their delay: the first waits for the box to
        // open, and the tenth starts 1.8 seconds after the first.
        arrivals.push_back(
            sequence(delay(opening.getDuration() + 0.2f * static_cast<float>(index)), addDrawnItem(item, place, box)));
    }
    // The diamonds and the items have saved themselves, but a sword made of two shards has not.
    GameManager::getInstance().saveGame();
    runAction(
        sequence(spawn(std::move(arrivals)), delay(0.2f), call([this, type, item] { getItemDialog(type, item); })));
}

int GatChaMenu::getItem() {
    return ItemManager::getInstance().getItem();
}

Action GatChaMenu::addDrawnItem(int id, Vec2 place, const Node* box) {
    auto* item = addSprite(tradeBackground_, format("UI/item_%02d.png", id), Anchor::Center, place);
    // A child of the hidden item, so the burst cannot be seen before the item is shown. The ball
    // hangs on the background instead, since it has to fly while the item is still hidden.
    auto* burst = addSprite(item, "Trade/trade_effect_00.png", Anchor::Center, item->getContentSize().center());
    auto* ball = addSprite(tradeBackground_, "Trade/effect_ball_00.png", Anchor::Center, box->getPosition(), 1);
    item->setVisible(false);
    ball->setVisible(false);

    const Action flight = spawn(moveTo(0.2f, place), animate("Trade/effect_ball_%02d.png", 0, 3, 0.2f));
    return sequence(targeted(ball, sequence(show(), flight, hide())), delay(0.1f), targeted(item, show()),
                    sound(SOUND_SFX_UI_TRADE_BOX_OPEN),
                    targeted(burst, sequence(animate("Trade/trade_effect_%02d.png", 0, 6, 0.2f), removeSelf())));
}

void GatChaMenu::getItemDialog(GatChaType type, int item) {
    // From here on diamondCheck works again and sets the draw buttons by what is left after
    // payment. Touch returns only once the frame has faded in.
    drawing_ = false;
    tradeBackground_->stopAllActions();
    // The background was added after the frame and covers it, so the frame is raised above it to
    // show the result and the buttons.
    frame_->setLocalZOrder(tradeBackground_->getLocalZOrder() + 1);
    frame_->runAction(sequence(fadeIn(0.2f), call([this] { controlBtn(true); })));
    title_->setString(type == GatChaType::One
                          ? format(gameText(TEXTS, OneResult), ItemManager::getInstance().getItemName(item))
                          : gameText(TEXTS, TenResult));
    title_->setTextColor("item", {255, 165, 0});
}

void GatChaMenu::showRateList(Widget* sender) {
    frame_->addAt<GatChaRatePop>(1, sender)->setPosition(getContentSize().center());
}

void GatChaMenu::returnToMenu() {
    TutorialManager::getInstance().advanceIfWaiting(TutorialStep::GachaClosed);
    unschedule(DIAMOND_CHECK_KEY);
    controlBtn(false);
    playSfx(SOUND_SFX_UI_CLOSE);
    tradeBackground_->setVisible(false);
    // The panel is held weakly and may have gone in the meantime.
    if (shopPanel_) {
        shopPanel_->stopActionByTag(SHOP_PANEL_TAG);
        shopPanel_->setVisible(true);
        // The panel waits 0.3 seconds, which is as long as this menu needs to shrink and remove
        // itself.
        shopPanel_->runAction(sequence(delay(0.3f), scaleTo(0.2f, 1)), SHOP_PANEL_TAG);
    }
    if (onClosed_) onClosed_();
    runAction(sequence(scaleTo(0.2f, 0.1f), delay(0.1f), removeSelf()));
}

}  // namespace quorravel
