/*
 * Fills the shop's three pages: offers, items and swords. createContent builds the page that
 * page() names; its rows are sized, placed by rowY and slid in. The offers lead to GatChaMenu or
 * to a video for diamonds, whose button is kept up to date by a check on every frame.
 * deleteContent ends that check, and deleteSelf reports the shop closed.
 */
#include "ui/menus/shop/ShopMenu.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/ItemData.h"
#include "data/WeaponData.h"
#include "engine/widget/ScrollView.h"
#include "stage/InputManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"
#include "ui/menus/shop/CatalogueSlots.h"
#include "ui/menus/shop/GatChaMenu.h"
#include "ui/menus/shop/ShopSlot.h"
#include "ui/widgets/Motions.h"

namespace quorravel {
namespace {

constexpr const char* ADS_DIAMOND_REWARD_CHECK_KEY = "ADS_DIAMOND_REWARD_CHECK_KEY";
constexpr float ROW_GAP = 20;
constexpr int GACHA_Z = 2000;
/// The first kind of partner weapon is the hero's own.
constexpr int PARTNER_COUNT = PARTNER_WEAPON_COUNT - 1;

/// The height of the middle of a row.
float rowY(const ScrollView* list, const Node* slot, int row) {
    // Rows count down from the top, while heights count up from the bottom. With an inner height
    // of 400, slots of 180 and the gap of 20, row 0 is centred at 310 and row 1 at 110. The list
    // must have its size before this is called.
    return list->getInnerContainerSize().height - (slot->height() + ROW_GAP) * static_cast<float>(row) -
           slot->height() / 2;
}

}  // namespace

void ShopMenu::setup(Widget* opener, Callback onClosed) {
    if (opener) opener->setTouchEnabled(false);
    onClosed_ = std::move(onClosed);
    // The notice stays off while the shop is open; deleteSelf turns it on again if the reward is
    // available then.
    UIManager::getInstance().diamondRewardNoticeEnabled(false);

    setupFrame("UI/header_shop.png", 70, 0);
    addTabRow({"UI/btn_shoplist", "UI/btn_item", "UI/btn_swordlist"});
    setListMargins({20, 70});
    openOnPage(toInt(ShopMenuPage::ShopList));
    TutorialManager::getInstance().advanceIfWaiting(TutorialStep::ShopOpened);
}

void ShopMenu::createContent() {
    ready_ = true;
    switch (static_cast<ShopMenuPage>(page())) {
        case ShopMenuPage::ShopList: createShopList(); break;
        case ShopMenuPage::Items: createItemList(); break;
        case ShopMenuPage::Swords: createSwordList(); break;
    }
}

void ShopMenu::createShopList() {
    auto* gacha = list_->add<ShopSlot>(ShopSlot::Kind::Gacha);
    gacha->setButtonCallBack([this] { callGatcha(); });
    auto* video = list_->add<ShopSlot>(ShopSlot::Kind::VideoDiamonds);
    video->setButtonCallBack([this, video] { getDiamondReward(video->getButton()); });
    // Called once directly, so the button is right before the first scheduled check. The scheduled
    // one keeps a plain pointer to the row and must end before the row is deleted.
    diamondRewardCheck(video);
    schedule(ADS_DIAMOND_REWARD_CHECK_KEY, EVERY_FRAME, [video] { diamondRewardCheck(video); });

    const Size inner = setListSize({background_->width() - 50, (gacha->height() + ROW_GAP) * 2});
    // The list does not react to touch if it is built while the tutorial is starting.
    list_->setTouchEnabled(!TutorialManager::getInstance().isTutorialStarting());
    int index = 0;
    for (ShopSlot* row : {gacha, video}) {
        slideRowIn(row, {inner.width / 2, rowY(list_, row, index)}, 0.1f * static_cast<float>(index));
        ++index;
    }
}

void ShopMenu::createItemList() {
    std::vector<Node*> slots;
    for (int id = 0; id < ITEM_COUNT; ++id) slots.push_back(list_->add<ItemSlot>(id));
    // Takes the size from the first slot, so there has to be at least one item.
    const Size slot = slots.front()->getContentSize();
    setListSize({(slot.width + 10) * 2, (slot.height + ROW_GAP) * ITEM_COUNT / 2});
    slideColumnsIn(slots, 0);
}

void ShopMenu::createSwordList() {
    std::vector<Node*> swords;
    for (int i = 0; i < PLAYER_WEAPON_COUNT; ++i) swords.push_back(list_->add<WeaponSlot>(WeaponSlot::Kind::Sword, i));
    std::vector<Node*> partners;
    for (int i = 0; i < PARTNER_COUNT; ++i) {
        // Added in turn, so that slideColumnsIn puts each partner on the left and the weapon
        // beside it on the right. Each pair therefore fills one row.
        partners.push_back(list_->add<WeaponSlot>(WeaponSlot::Kind::Partner, i));
        partners.push_back(list_->add<WeaponSlot>(WeaponSlot::Kind::PartnerWeapon, i));
    }
    const Size slot = swords.front()->getContentSize();
    // Rounded up: five swords take three rows, and the partners start on a fresh row below them.
    const int swordRows = (PLAYER_WEAPON_COUNT + 1) / 2;
    const float rowsHeight = (slot.height + ROW_GAP) * (swordRows + PARTNER_COUNT) - ROW_GAP;
    // The list is at least 21.5 slots high, counted with a gap of 10. Rows are placed from the
    // top, so height beyond them stays empty at the bottom.
    setListSize({(slot.width + 20) * 2, std::max((slot.height + 10) * 21.5f, rowsHeight)});
    slideColumnsIn(swords, 0);
    slideColumnsIn(partners, swordRows);
}

void ShopMenu::slideColumnsIn(const std::vector<Node*>& slots, int firstRow) {
    const int count = static_cast<int>(slots.size());
    const float screenWidth = Game::SCREEN_SIZE.width;
    for (int i = 0; i < count; ++i) {
        Node* slot = slots[i];
        const bool left = i % 2 == 0;
        // Even indices form the left column and odd ones the right. They start one screen width to
        // the left of 5, or to the right of the slot's width plus 10.
        const float startX = left ? 5 - screenWidth : screenWidth + slot->width() + 10;
        // With firstRow 3, index 5 belongs to the right column of row 3 + 5 / 2 = 5.
        slot->placeAt(Anchor::Left, {startX, rowY(list_, slot, firstRow + i / 2)});
        const Action slide = left ? slideRight(i == count - 1 ? 0.1f : 0.15f) : slideLeft(0.1f);
        // Each slot starts 0.01 seconds after the one before, so the thirtieth waits 0.29 seconds.
        slot->runAction(sequence(delay(0.01f * static_cast<float>(i)), slide));
    }
}

void ShopMenu::deleteContent() {
    unschedule(ADS_DIAMOND_REWARD_CHECK_KEY);
    // A video that fails now must not wake a button that is on its way out.
    UIManager::getInstance().getDiamondRewardRequestSender(nullptr);
}

void ShopMenu::deleteSelf() {
    TutorialManager::getInstance().advanceIfWaiting(TutorialStep::ShopClosed);
    if (onClosed_) onClosed_();
    InputManager::getInstance().erasePopUI();
    if (GameManager::getInstance().isDiamondRewardEnabled()) UIManager::getInstance().diamondRewardNoticeEnabled(true);
}

void ShopMenu::callGatcha() {
    controlAllBtn(false);
    playSfx(SOUND_SFX_UI_BUTTON);
    // The gacha is added to the menu and not to background_, which it shrinks and hides; as a
    // child of that panel it would vanish too. The shop's buttons stay off until the callback.
    addAt<GatChaMenu>(GACHA_Z, background_, [this] { controlAllBtn(true); });
}

void ShopMenu::getDiamondReward(Widget* sender) {
    sender->setTouchEnabled(false);
    playSfx(SOUND_SFX_UI_BUTTON);
    // The sender is registered before the video is asked for, so that it is already known if the
    // request fails at once.
    UIManager::getInstance().getDiamondRewardRequestSender(sender);
    GameManager::getInstance().watchVideo(VideoType::ShopDiamonds);
}

void ShopMenu::diamondRewardCheck(const ShopSlot* row) {
    const bool available = GameManager::getInstance().isDiamondRewardEnabled();
    // Runs on every frame, so the button is touched only when its state has to change.
    if (row->getButton()->isEnabled() != available) setUsable(row->getButton(), available);
}

}  // namespace quorravel
