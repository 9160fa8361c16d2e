/*
 * Builds the bottom bar and passes its taps on to the skill, shop, upgrade and weapon list code.
 * `setup` comes first, since the other methods use the widgets it creates. The four `slots_`,
 * indexed by the summon's number, hold what a summon shows and whether it is unlocked; a tap on a
 * locked one leads to the upgrades, a tap on an unlocked one spends MP and casts it. The shop and
 * the upgrades open through `openMenu` and end in `menuCloseCallback`, and `openMenus_` counts
 * those in between.
 */
#include "ui/menus/BottomMenu.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ZOrder.h"
#include "progression/AchievementManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "services/AdsManager.h"
#include "stage/InputManager.h"
#include "ui/menus/WeaponList.h"
#include "ui/menus/bars/MPBar.h"
#include "ui/menus/bars/SummonCutIn.h"
#include "ui/menus/shop/ShopMenu.h"
#include "ui/menus/upgrade/UpgradeMenu.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

constexpr int MENU_TAG = 100;
// Each value is also the index into `slots_` and the number in the picture's name, so it has to
// stay within 0 to 3; `slots_.at` throws for anything else.
constexpr std::array SUMMONS{SummonKind::Unicorn, SummonKind::Carbuncle, SummonKind::Golem, SummonKind::Phoenix};

std::string summonPicture(SummonKind summon, const char* state) {
    return format("Skills/btn_summon_%02d_%s.png", summon, state);
}

bool hasMpFor(SummonKind summon) {
    return SkillManager::getInstance().isSummonSkillEnabled(summon);
}

}  // namespace

// Building.

void BottomMenu::setup() {
    const Vec2 corner{GameManager::getInstance().getPedding() + 10, Game::SCREEN_SAFE_BOTTOM + 100};
    // The order matters: the MP bar stands on the first summon's button and the weapon count on
    // the MP bar, so each needs the one before. The two updates at the end need the digits and the
    // slots.
    addMenuButtons(corner.y);
    for (const SummonKind summon : SUMMONS) addSummonSlot(summon, corner);
    mpBar_ = add<MPBar>();
    mpBar_->placeAt(Anchor::BottomLeft, corner + Vec2{0, slots_[0].button->height()});
    addWeaponCount(mpBar_->getPosition() + Vec2{0, mpBar_->height()});
    updateWeaponNumber();
    updateActiveBtnAvalible();
}

void BottomMenu::addMenuButtons(float y) {
    const Vec2 corner{Game::SCREEN_SIZE.width - 10 - GameManager::getInstance().getPedding(), y};
    // The callback reads `shopButton_` when the tap comes, not now, so it does not matter that the
    // field is still null while the button is being made.
    shopButton_ = buttons_.add(
        addButton(this, "UI/btn_shop", Anchor::BottomRight, corner, [this] { shopMenuCallback(shopButton_); }));
    diamondBadge_ = addAt<Badge>(1, corner + Vec2{5 - shopButton_->width(), shopButton_->height() - 5});
    // Placed by the width of the shop button, which therefore has to exist already. With a shop
    // button 100 wide, this one's right edge lies 110 left of the corner.
    upgradeButton_ =
        buttons_.add(addButton(this, "UI/btn_party", Anchor::BottomRight, corner - Vec2{10 + shopButton_->width(), 0},
                               [this] { skillMenuCallback(false); }));
}

void BottomMenu::addSummonSlot(SummonKind summon, Vec2 corner) {
    // One picture serves for all three states of a locked button, so it looks the same whether
    // pressed or not.
    const std::string locked = summonPicture(summon, "lock");
    auto* button = add<Button>(locked, locked, locked);
    // The summon's number sets its column: for buttons 100 wide the offsets are 0, 110, 220 and
    // 330.
    button->placeAt(Anchor::BottomLeft, corner + Vec2{(button->width() + 10) * static_cast<float>(summon), 0});
    button->addClickEventListener([this] { skillMenuCallback(true); });

    auto* effect = addSprite(button, summonPicture(summon, "effect"), Anchor::BottomLeft, {}, 1);
    auto* digits = button->addAt<DigitLabel>(2, "", "Number/number_summon.png", Size{30, 40}, '0');
    digits->placeAt(Anchor::Center, button->getContentSize().center());
    effect->setVisible(false);
    digits->setVisible(false);

    // The slot has to be filled before `unlock`, which finds the button through it. `unlocked` is
    // left out here and so starts as false.
    slot(summon) = {button, effect, digits};
    // Covers summons learnt before the bar was built; those learnt later come through
    // `enableActiveBtn`.
    if (SkillManager::getInstance().isSkillEnabled(SkillType::Active, toInt(summon))) unlock(summon);
}

void BottomMenu::addWeaponCount(Vec2 corner) {
    auto* frame = addButton(this, ButtonLook::always("UI/frame_sword.png"), Anchor::BottomLeft, corner,
                            [this] { weaponListCallback(); });
    weaponListButton_ = buttons_.add(frame);
    weaponListBadge_ = addAt<Badge>(1, corner + Vec2{0, frame->height() / 2});
    weaponDigits_ = addDigits(frame, {}, Anchor::BottomRight, {frame->width() - 10, 10});
}

void BottomMenu::setDiamondBtn(Widget* button) {
    // The button is on another bar, so this one is held weakly and a tap after its end does
    // nothing. The button itself can be captured plainly, as it carries the listener.
    button->addClickEventListener([bar = Weak<BottomMenu>(this), button] {
        if (bar) bar->shopMenuCallback(button);
    });
}

void BottomMenu::updateWeaponNumber() {
    weaponDigits_->setString(format("%ld", WeaponManager::getInstance().getWeaponNumber()));
}

void BottomMenu::weaponListNoticeEnabled(bool shown) {
    weaponListBadge_->setVisible(shown);
}

void BottomMenu::diamondRewardNoticeEnabled(bool shown) {
    diamondBadge_->setVisible(shown);
}

// The summons.

void BottomMenu::unlock(SummonKind summon) {
    slot(summon).unlocked = true;
    Button* button = slot(summon).button;
    button->loadTextures(summonPicture(summon, "off"), summonPicture(summon, "on"), summonPicture(summon, "nomp"));
    button->addClickEventListener([this, summon] { skillsButtonCallback(summon); });
}

void BottomMenu::enableActiveBtn(SummonKind summon) {
    // A summon that is already unlocked keeps its present state; without this check a second call
    // would switch off a button that may be in use.
    if (slot(summon).unlocked) return;
    unlock(summon);
    // Stays off until `updateActiveBtnAvalible` or another update finds enough MP for it.
    setUsable(slot(summon).button, false);
}

void BottomMenu::updateActiveBtnAvalible() {
    for (const SummonKind summon : SUMMONS) setUsable(slot(summon).button, hasMpFor(summon));
}

// Changes only whether the buttons take touches. Locked summons are passed over, and `enabled`
// alone is not enough: a summon without MP stays untouchable.
void BottomMenu::setActiveBtnTouchAtBattle(bool enabled) {
    for (const SummonKind summon : SUMMONS) {
        if (slot(summon).unlocked) slot(summon).button->setTouchEnabled(enabled && hasMpFor(summon));
    }
}

void BottomMenu::updateActivatedSummon(SummonKind summon, const std::string& text, bool deactivate) {
    const SummonSlot& active = slot(summon);
    // The text comes before the shrinking, which has to measure the new digits against the button.
    active.digits->setString(text);
    shrinkToWidth(active.digits, active.button->width());
    active.digits->setVisible(!deactivate);
    active.effect->setVisible(!deactivate);
    // A summon at work is unusable however much MP there is. When it ends, it becomes usable again
    // only if there is MP for another call.
    setUsable(active.button, deactivate && hasMpFor(summon));
}

void BottomMenu::skillsButtonCallback(SummonKind summon) {
    SkillManager& skills = SkillManager::getInstance();
    InputManager& input = InputManager::getInstance();
    // Checked again here because the method is public and the button's state may lag behind.
    // Nothing is counted, locked or spent before all three conditions hold.
    if (!input.isInputEnable() || skills.isSkillActivated(summon) || !hasMpFor(summon)) return;

    AchievementManager::getInstance().checkActiveSkillCallingTime(1);
    playSfx(SOUND_SFX_UI_BUTTON);
    input.lock(InputLockingType::Summon);
    skills.useMP(summon);
    // Comes after `useMP`, so that the summons the remaining MP no longer covers turn unusable
    // too. The next line then stops touches on the others while the cut-in plays.
    updateActiveBtnAvalible();
    setActiveBtnTouchAtBattle(false);
    slot(summon).effect->setVisible(true);
    slot(summon).digits->setVisible(true);
    // Empty for now; `updateActivatedSummon` fills in the text.
    slot(summon).digits->setString({});

    // The MP is already spent, but the skill starts only when the cut-in calls back. Touches
    // return after the activation, so a quick second tap on the same summon meets the
    // `isSkillActivated` check.
    addAt<SummonCutIn>(ZOrder::Menu, summon, [this, summon] {
        SkillManager::getInstance().activateActiveSkill(summon);
        setActiveBtnTouchAtBattle(true);
    });
}

// The menus.

void BottomMenu::openMenu(Node* menu) {
    ++openMenus_;
    menu->setPosition(Game::SCREEN_CENTER);
    menu->setTag(MENU_TAG);
    getParent()->addChild(menu, ZOrder::Menu);
}

void BottomMenu::callShopMenu() {
    if (!isUsingMenu()) shopMenuCallback(shopButton_);
}

void BottomMenu::shopMenuCallback(Widget* opener) {
    // The opener may be the top bar's diamond button, which this bar does not own. It is therefore
    // held weakly until the shop closes, and may arrive there as null.
    openMenu(create<ShopMenu>(opener, [this, opener = Weak<Widget>(opener)] { menuCloseCallback(opener); }));
}

void BottomMenu::skillMenuCallback(bool fromLockedSummon) {
    const auto page = fromLockedSummon ? UpgradeMenuPage::Active : UpgradeMenuPage::Passive;
    const auto onClosed = [this] { menuCloseCallback(upgradeButton_); };
    openMenu(create<UpgradeMenu>(upgradeButton_, onClosed, page));
    // Opening the upgrades from a locked summon counts as well. From 5, the first four openings
    // leave 4, 3, 2 and 1 and return; the fifth reaches 0, starts the count again and shows the
    // ad.
    if (--upgradesUntilAd_ > 0) return;
    upgradesUntilAd_ = UPGRADES_BETWEEN_ADS;
    AdsManager::getInstance().showUpgradeInterstitial();
}

// Does not go through `openMenu`, so `isUsingMenu` stays false while only the list is open.
void BottomMenu::weaponListCallback() {
    auto* list = getParent()->addAt<WeaponList>(ZOrder::Menu, weaponListButton_);
    list->setPosition({-list->width() / 2, Game::SCREEN_CENTER.y});
}

// The opener is null if it went away while the menu was open. The count stops at 0, so a surplus
// call cannot make it negative and hide the next open menu from `isUsingMenu`.
void BottomMenu::menuCloseCallback(Widget* opener) {
    if (opener) setUsable(opener, true);
    if (openMenus_ > 0) --openMenus_;
}

// Touches only the badge: `openMenus_` goes on counting the shop until it really closes.
void BottomMenu::videoRewardSuccessCallback() {
    // The shop stays open, so that the diamonds can go straight into the gacha.
    diamondRewardNoticeEnabled(false);
}

}  // namespace quorravel
