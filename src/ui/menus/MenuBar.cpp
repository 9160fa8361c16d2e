/*
 * Draws the top bar and keeps its counts, badges and buttons up to date. `setup` builds the status
 * bar and then the header's texts, and has to run before anything else is called. A change of
 * coins or diamonds starts an update on every frame that moves the shown number towards the one in
 * `GameManager`, and stops itself when there is nothing left to count. The settings and missions
 * open on `stage_`, which is held weakly, while the pause goes through `UIManager`.
 */
#include "ui/menus/MenuBar.h"

#include <cmath>

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/storage/KeyValueStore.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/ConfigMenu.h"
#include "ui/menus/UIManager.h"
#include "ui/menus/bars/SpeedUp.h"
#include "ui/menus/missions/DailyAndAchievementMenu.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

constexpr Vec2 BTN_ANCHORPOINT = Anchor::TopLeft;
constexpr const char* COIN_UPDATE_KEY = "COIN_UPDATE_KEY";
constexpr const char* DIAMOND_UPDATE_KEY = "DIAMOND_UPDATE_KEY";
constexpr Color GOLD{255, 215, 0};
constexpr Color SPENT{220, 10, 10};
constexpr int HEADER_TEXT_Z = 2000;
constexpr int BADGE_Z = 3000;

const char* headerPicture() {
    // The tutorial goes first: its header shows even if the endless mode is on.
    if (TutorialManager::getInstance().isTutorialStarting()) return "UI/header_tutorial.png";
    return GameManager::getInstance().isEndlessMode() ? "UI/header_endless.png" : "UI/header.png";
}

/// Where the next piece of the bar starts.
Vec2 after(const Node* piece) {
    // Right only for pieces anchored at their left edge, as those with `BTN_ANCHORPOINT` are: one
    // at x 10 and 80 wide gives 90.
    return piece->getPosition() + Vec2{piece->width(), 0};
}

void showCoins(SmartText* text, const char* sign, const TrillionNumber& amount, Color color) {
    // The tag names the stretch of text that the next line colours, so both have to use the same
    // word.
    text->setString(format("{tag=\"coin\"}%s%sＧ{/tag}", sign, amount.toStringWithUnit(2)));
    text->setTextColor("coin", color);
}

/// Beyond a hundred the digits shrink as the number grows.
void showDiamonds(DigitLabel* digits, std::int64_t count) {
    // Up to 100 the magnitude is held at 2, which gives full size and keeps zero away from the
    // logarithm. 10,000 has magnitude 4 and a scale of 0.7; from about 4.6 million on, the scale
    // stays at 0.3.
    const float magnitude = count > 100 ? std::log10(static_cast<float>(count)) : 2;
    digits->setScale(std::max(1 - 0.15f * (magnitude - 2), 0.3f));
    digits->setString(format("%ld", count));
}

}  // namespace

void MenuBar::setup(Node* stage) {
    stage_ = stage;
    // The counts jump to the player's present amounts before the header is built, since
    // `setupHeader` draws what they show.
    coins_.jumpTo(GameManager::getInstance().getCoin());
    diamonds_.jumpTo(GameManager::getInstance().getDiamond());
    // Creates `header_`, which `setupHeader` hangs its texts on, so the two cannot change places.
    setupStatusBar();
    setupHeader();
    coinUpdate(0, false);
    diamondUpdate(0, false);
    setContentSize({Game::SCREEN_SIZE.width, header_->height()});
}

void MenuBar::setupStatusBar() {
    const Vec2 corner{GameManager::getInstance().getPedding() + 10, safeHeight()};
    auto* pause = buttons_.add(addButton(this, "UI/btn_pause", BTN_ANCHORPOINT, corner, [this] { callPauseMenu(); }));
    header_ = addSprite(this, headerPicture(), BTN_ANCHORPOINT, after(pause));
    const auto openMissions = [this] { callDailyAndAchievementMenu(); };
    achievementButton_ =
        buttons_.add(addButton(this, "UI/btn_achieve", BTN_ANCHORPOINT, after(header_), openMissions, 1));

    // The lower right corner of the button, moved 10 inwards. For a button 80 by 80 at {300, 900}
    // that is {370, 830}. Both badges share the place, so the player sees a mark there if either
    // has news.
    const Vec2 badgePlace = after(achievementButton_) + Vec2{-10, 10 - achievementButton_->height()};
    achievementBadge_ = addAt<Badge>(BADGE_Z, badgePlace, Badge::Wiggle::Quick);
    missionBadge_ = addAt<Badge>(BADGE_Z, badgePlace, Badge::Wiggle::Quick);

    configButton_ = buttons_.add(
        addButton(this, "UI/btn_config", BTN_ANCHORPOINT, after(achievementButton_), [this] { callConfigMenu(); }));
    speedUp_ = add<SpeedUpBtn>();
    // Hangs 10 below the settings button, with the right edges in line.
    speedUp_->placeAt(Anchor::TopRight, after(configButton_) - Vec2{0, configButton_->height() + 10});
}

void MenuBar::setupHeader() {
    coinText_ = addText(header_, {}, 24, Anchor::BottomRight, {header_->width() - 10, 10}, HEADER_TEXT_Z);
    showCoins(coinText_, " ", coins_.shown(), GOLD);

    roundDigits_ = addDigits(header_, {}, Anchor::BottomRight, {85, 10}, HEADER_TEXT_Z);
    roundUpdate();
    diamondDigits_ = addDigits(header_, {}, Anchor::BottomRight, {180, 10}, HEADER_TEXT_Z);
    showDiamonds(diamondDigits_, diamonds_.shown());

    // Lies one layer above the digits. It gets no listener here; `BottomMenu::setDiamondBtn` adds
    // the one that opens the shop.
    diamondButton_ = buttons_.add(header_->addAt<SmartButton>(HEADER_TEXT_Z + 1));
    diamondButton_->setContentSize({90, 90});
    // Anchored at its lower right, the button reaches 10 past the right end of the digits and
    // starts 10 above their base.
    diamondButton_->placeAt(Anchor::BottomRight, diamondDigits_->getPosition() + Vec2{10, 10});
    diamondButton_->setOpacity(0);
}

// `amount` feeds the rolling count and the floating text only. The coins have to be changed in
// `GameManager` as well, since `coinUIUpdate` reads its target there on each frame.
void MenuBar::coinUpdate(const TrillionNumber& amount, bool added) {
    coins_.change(amount, added);
    floatCoinChange(amount, added);
    schedule(COIN_UPDATE_KEY, EVERY_FRAME, [this] { coinUIUpdate(); });
}

void MenuBar::floatCoinChange(const TrillionNumber& amount, bool added) {
    // A gain starts 10 higher and sinks towards the total; a loss starts just above the total and
    // rises away from it.
    const Vec2 start = coinText_->getPosition() + Vec2{0, coinText_->height() + (added ? 10 : 0)};
    auto* change = addText(header_, {}, 24, Anchor::BottomRight, start, HEADER_TEXT_Z + 1);
    showCoins(change, added ? "＋ " : "－", amount, added ? GOLD : SPENT);
    // The move takes 0.2 seconds and the fade 0.4; the text is removed when the longer one is
    // over.
    change->runAction(sequence(spawn(moveBy(0.2f, {0, added ? -10 : 10}), fadeOut(0.4f)), removeSelf()));
}

void MenuBar::coinUIUpdate() {
    // A false from `step` ends the updates, so the bar does no work per frame until the next
    // `coinUpdate`.
    if (coins_.step(GameManager::getInstance().getCoin())) {
        showCoins(coinText_, "", coins_.shown(), GOLD);
    } else {
        unschedule(COIN_UPDATE_KEY);
    }
}

void MenuBar::diamondUpdate(std::int64_t amount, bool added) {
    diamonds_.change(amount, added);
    // Has a key of its own, so coins and diamonds can stop counting independently.
    schedule(DIAMOND_UPDATE_KEY, EVERY_FRAME, [this] { diamondUIUpdate(); });
}

void MenuBar::diamondUIUpdate() {
    if (diamonds_.step(GameManager::getInstance().getDiamond())) {
        showDiamonds(diamondDigits_, diamonds_.shown());
    } else {
        unschedule(DIAMOND_UPDATE_KEY);
    }
}

void MenuBar::roundUpdate() {
    // At least three digits: round 7 reads 007. Round 1234 keeps all four, and the next line fits
    // them into a width of 70.
    roundDigits_->setString(format("%03lld", GameManager::getInstance().getRound()));
    shrinkToWidth(roundDigits_, 70);
}

void MenuBar::achievementDoneNoticeEnable(bool shown) {
    achievementBadge_->setVisible(shown);
}

void MenuBar::dailyMissionDoneNoticeEnable(bool shown) {
    missionBadge_->setVisible(shown);
}

void MenuBar::allButtonEnabled(bool enabled) {
    buttons_.setTouchEnabled(enabled);
    // The speed-up button is not in `buttons_`, so it has to be switched separately.
    speedUp_->btnEnabled(enabled);
}

Widget* MenuBar::getDiamondBtn() const {
    return diamondButton_;
}

void MenuBar::callPauseMenu() {
    GameManager::getInstance().saveGame();
    // Written now rather than at the end of the frame, so that the pause can tell whether the adventure is on disk.
    store().flush();
    store().commit();
    playSfx(SOUND_SFX_UI_MENU_OPEN);
    // Asked only after the commit, so the answer covers the save just made. It becomes `saved` in
    // `GameSaveMenu` and picks the card.
    UIManager::getInstance().popGameSave(!store().failing());
}

void MenuBar::callConfigMenu() {
    // The weak pointer is null before `setup` or once the stage is gone; then nothing opens and no
    // sound plays.
    if (!stage_) return;
    stage_->addAt<ConfigMenu>(ZOrder::Dialog, configButton_);
    playSfx(SOUND_SFX_UI_MENU_OPEN);
}

void MenuBar::callDailyAndAchievementMenu() {
    if (!stage_) return;
    // Opening the menu counts as having seen the news, so both badges go out whichever of them was
    // lit.
    achievementDoneNoticeEnable(false);
    dailyMissionDoneNoticeEnable(false);
    stage_->addAt<DailyAndAchievementMenu>(ZOrder::Dialog, achievementButton_)->setPosition(Game::SCREEN_CENTER);
}

void MenuBar::callDailyAndAchievementMenuByManager() {
    // Other code calls this without a tap, so the button's state is checked here; after
    // `allButtonEnabled(false)` the menu stays shut.
    if (achievementButton_->isTouchEnabled()) callDailyAndAchievementMenu();
}

void MenuBar::speedBtnEnabled(bool enabled) {
    speedUp_->btnEnabled(enabled);
}

void MenuBar::speedUpTimeUpdate(int seconds) {
    speedUp_->updateTime(seconds);
}

// The duration is not used here; the remaining time reaches the button through
// `speedUpTimeUpdate`.
void MenuBar::startSpeedUp(int /*seconds*/) {
    speedUp_->startSpeedUp();
}

void MenuBar::stopSpeedUp() {
    speedUp_->closeSpeedUp();
}

}  // namespace quorravel
