/*
 * Tells the tutorial as a table: each row ties a step to what sets it off, whether it chimes and
 * the function that performs it. TutorialManager looks up the row of the due step and calls that
 * function with the overlay. The helpers above the table hold places on the screen and moves that
 * several steps share. Spoken lines are not named here: each call that speaks takes the next one,
 * so adding or removing one shifts all that follow.
 */
#include "tutorial/TutorialScript.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "progression/WeaponManager.h"
#include "stage/BoardManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialOverlay.h"
#include "ui/menus/UIManager.h"

namespace quorravel {
namespace {

constexpr int PRESENT_DIAMONDS = 50;
constexpr int PRESENT_SWORDS = 10;

// The columns in which the board places the tutorial's objects.
constexpr int SWORD_BOX_COLUMN = 1;
constexpr int MONSTER_COLUMN = 3;
constexpr int ITEM_BOX_COLUMN = 6;

// The places on the screen.

Vec2 fromCenter(float x, float y) {
    return Game::SCREEN_CENTER + Vec2{x, y};
}

Vec2 onBottomBar(float x, float y) {
    return {x, Game::SCREEN_SAFE_BOTTOM + y};
}

TutorialArea area(Vec2 center, Size size, Vec2 fingerOffset = {50, 0}) {
    return {boxAround(center, size), center + fingerOffset};
}

TutorialArea weaponListButton() {
    return area(onBottomBar(GameManager::getInstance().getPedding() + 70, 248), {120, 46}, {75, 0});
}

TutorialArea upgradeButton() {
    return area(onBottomBar(Game::SCREEN_CENTER.x + 115, 137), {120, 73});
}

TutorialArea shopButton() {
    return area(onBottomBar(Game::SCREEN_CENTER.x + 245, 135), {120, 70});
}

TutorialArea menuRow(int row) {
    // Row 0 lies 195 above the centre and row 1 lies 76 above it. Boxes 99 high on rows 119 apart
    // leave 20 points between them.
    return area(fromCenter(2, 195 - 119 * static_cast<float>(row)), {542, 99}, {200, 25});
}

TutorialArea gachaButton() {
    return area(fromCenter(90, -125), {160, 65});
}

// What more than one step does, and what takes more than a sentence.

using Overlay = TutorialOverlay&;

void spawnMonster(Overlay o) {
    o.board().spawnMonster(1);
    // Raised after the spawn, so that it counts for the next monster: starting from 1, the
    // script's three spawns find 1, 2 and 3.
    TutorialManager::getInstance().raiseMonsterHp();
}

void walkToMonster(Overlay o) {
    spawnMonster(o);
    o.blockAll().unshade().hideArrow().hideBubble().hideFinger().walkThenGoOn(1);
}

void walkToBox(Overlay o, BuffType box, float seconds) {
    o.board().spawnBuff(1, box);
    o.blockAll().hideBubble().walkThenGoOn(seconds);
}

// Blocks the whole screen but leaves it bright, so that a tap anywhere goes on once the line is
// typed. An arrow that is showing stays.
void heroRemarks(Overlay o) {
    o.blockAll().unshade().hideFinger().heroSays();
}

void letThrow(Overlay o) {
    o.hideArrow().hideFinger().openThrowBand();
}

void explainWeaponList(Overlay o) {
    const Rect button = weaponListButton().box;
    // The button is 46 high, so the arrow's tip hangs 17 above its upper edge. clearTopRow() comes
    // last because guideSays() places the bubble.
    o.spotlight(button).arrowDownAt(button.center() + Vec2{0, 40}).guideSays().clearTopRow();
}

void showFirstSword(Overlay o) {
    const Vec2 sword = fromCenter(-85, 100);
    // Taps are caught at once, while the arrow waits 0.2 s and the shades 0.3 s. The tip lies 5
    // points under the lit box.
    o.spotlight(boxAround(sword, {80, 70}), 0.3f)
        .arrowUpAt(sword - Vec2{0, 40}, 0.2f)
        .hideFinger()
        .heroSaysOverShade(0.2f);
}

// Serves two steps, before and after the box opens; the words differ because each call takes the
// next line.
void showItemBox(Overlay o) {
    o.pointAtCell(ITEM_BOX_COLUMN, 100).heroSaysOverShade();
}

// Says nothing new: the bubble of the step before stays in the shade until the shop step lifts it.
void showDiamonds(Overlay o) {
    const Vec2 counter{Game::SCREEN_CENTER.x - 80, Game::SCREEN_SAFE_TOP - Game::SCREEN_SAFE_BOTTOM - 40};
    o.spotlight(boxAround(counter, {90, 75})).arrowUpAt(counter - Vec2{0, 60}).enableAfter(0.1f);
}

// Each step that calls this is followed by a timed one, which goOnAfter() runs. Until then taps
// land on the blocker and do nothing.
void waitForMenu(Overlay o, float seconds) {
    o.hideFinger().hideBubble().blockAll().unshade().goOnAfter(seconds);
}

void offerMenuRow(Overlay o, int row) {
    o.hideBubble().offer(menuRow(row)).enableAfter(0.1f);
}

void offerCloseButton(Overlay o) {
    o.offer(area(fromCenter(230, 302), {45, 45}, {50, 25})).enableAfter(0.1f);
}

void givePresent(Overlay o) {
    UIManager::getInstance().popMessage({""}, true);
    GameManager::getInstance().addDiamond(PRESENT_DIAMONDS);
    for (int i = 0; i < PRESENT_SWORDS; ++i) WeaponManager::getInstance().addWeapon(0, true);
    // PresentClosed is an event, so a tap caught by the blocker would not bring it on; touches
    // have to reach the game.
    o.hideBubble().openScreen().enableAfter(0.2f);
}

// Starts the walk at once, unlike walkThenGoOn(), and counts no round. After 3.5 s HeroGone runs
// and ends the tutorial.
void walkOff(Overlay o) {
    o.board().roundEndWalkAnimation(true);
    o.hideBubble().goOnAfter(3.5f);
}

using enum TutorialStep;
using enum TutorialTrigger;
constexpr bool CHIME = true;
constexpr bool QUIET = false;

// A row's place is its step's number, so a new step needs its enumerator and its row at the same
// place. Event rows run when reported, enabled or not; Tap rows wait until they have been enabled.
// TapToWalkToSwordBox, for example, waits for a tap, spawns the box and after 0.5 s starts
// SwordBoxReached, whose line enables the tap that follows.
constexpr TutorialRule RULES[] = {
    // Aiming and throwing.
    {StageBuilt, Time, QUIET, spawnMonster},
    {HeroArrived, Time, QUIET, heroRemarks},
    {TapAfterGreeting, Tap, CHIME, [](Overlay o) { o.pointAtCell(MONSTER_COLUMN, 110).guideSays().clearTopRow(); }},
    {TapToShowAiming, Tap, QUIET, [](Overlay o) { o.hideArrow().demonstrateDrag().enableAfter(2.5f); }},
    {TapToFightFirstMonster, Tap, CHIME, letThrow},
    {FirstMonsterKilled, Event, QUIET, heroRemarks},

    // A second sword, and the list of them.
    {TapToWalkToSwordBox, Tap, CHIME, [](Overlay o) { walkToBox(o, BuffType::Sword, 0.5f); }},
    {SwordBoxReached, Time, QUIET, heroRemarks},
    {TapToPointAtSwordBox, Tap, CHIME,
     [](Overlay o) { o.hideBubble().pointAtCell(SWORD_BOX_COLUMN, 110).enableAfter(1.5f); }},
    {TapAfterSeeingSwordBox, Tap, QUIET, [](Overlay o) { o.blockAll().unshade().hideArrow().heroSays(0.5f); }},
    {TapToAimAtSwordBox, Tap, CHIME, letThrow},
    {SwordBoxCollected, Event, QUIET, heroRemarks},
    {TapToPointAtSwordCount, Tap, CHIME, explainWeaponList},
    {TapToWalkToSecondMonster, Tap, CHIME, walkToMonster},
    {SecondMonsterReached, Time, QUIET, heroRemarks},
    {TapToPointAtWeaponList, Tap, CHIME, explainWeaponList},
    {TapToOfferWeaponList, Tap, CHIME, [](Overlay o) { o.offer(weaponListButton()).enable(); }},
    {WeaponListOpened, Event, QUIET, showFirstSword},
    {TapToLeaveWeaponList, Tap, CHIME,
     [](Overlay o) { o.hideBubble().hideArrow().tapAt(fromCenter(250, 250)).openScreen().enable(); }},
    {WeaponListClosed, Event, QUIET, [](Overlay o) { waitForMenu(o, 0.2f); }},
    {WeaponListGone, Time, QUIET, heroRemarks},
    {TapToFightSecondMonster, Tap, CHIME, letThrow},

    // Coins out of an item box.
    {SecondMonsterKilled, Event, QUIET, [](Overlay o) { walkToBox(o, BuffType::ItemBox, 1); }},
    {ItemBoxReached, Time, QUIET, showItemBox},
    {TapToAimAtItemBox, Tap, CHIME, letThrow},
    {ItemBoxOpened, Event, QUIET, showItemBox},
    {TapToAimAtCoins, Tap, CHIME, letThrow},
    {CoinsCollected, Event, CHIME, heroRemarks},
    {TapAfterCoins, Tap, CHIME, heroRemarks},

    // Two upgrades.
    {TapToHearOfUpgrades, Tap, CHIME, [](Overlay o) { o.blockAll().shade().guideSays(); }},
    {TapToOfferUpgrades, Tap, QUIET, [](Overlay o) { o.offer(upgradeButton()).enable(); }},
    {UpgradeMenuOpened, Event, CHIME, [](Overlay o) { waitForMenu(o, 1); }},
    {UpgradeMenuSettled, Time, QUIET, [](Overlay o) { offerMenuRow(o, 0); }},
    {FirstUpgradeBought, Event, QUIET, offerCloseButton},
    {UpgradeMenuClosed, Event, QUIET, walkToMonster},
    {ThirdMonsterReached, Time, QUIET, heroRemarks},
    {TapToOfferUpgradesAgain, Tap, CHIME, [](Overlay o) { o.offer(upgradeButton()).liftBubble().enable(); }},
    {UpgradeMenuOpenedAgain, Event, QUIET, [](Overlay o) { waitForMenu(o, 1); }},
    {UpgradeMenuSettledAgain, Time, QUIET, [](Overlay o) { o.blockAll().shade().guideSays(); }},
    {TapToOfferSecondUpgrade, Tap, CHIME, [](Overlay o) { offerMenuRow(o, 1); }},
    {SecondUpgradeBought, Event, QUIET, offerCloseButton},
    {UpgradeMenuClosedAgain, Event, QUIET, letThrow},
    {ThirdMonsterKilled, Event, QUIET, [](Overlay o) { heroRemarks(o.countRound()); }},

    // The present, and the gacha to spend it on.
    {TapForPresent, Tap, CHIME, givePresent},
    {PresentClosed, Event, QUIET, [](Overlay o) { heroRemarks(o.countRound()); }},
    {TapToPointAtDiamonds, Tap, CHIME, showDiamonds},
    {TapToOfferShop, Tap, QUIET, [](Overlay o) { o.offer(shopButton()).liftBubble().enable(); }},
    {ShopOpened, Event, QUIET, [](Overlay o) { heroRemarks(o.countRound()); }},
    {TapToOfferGacha, Tap, CHIME, [](Overlay o) { offerMenuRow(o, 0); }},
    {GachaOpened, Event, QUIET, [](Overlay o) { waitForMenu(o, 1); }},
    {GachaSettled, Time, QUIET, [](Overlay o) { o.offer(gachaButton()).enable(); }},
    {GachaStarted, Event, QUIET, [](Overlay o) { o.hideFinger().openScreen().enable(); }},
    {GachaClosed, Event, QUIET, [](Overlay o) { waitForMenu(o, 0.5f); }},
    {ShopSettled, Time, QUIET, offerCloseButton},
    {ShopClosed, Event, QUIET, heroRemarks},

    {TapToSetOut, Tap, CHIME, walkOff},
    {HeroGone, Time, QUIET, [](Overlay) { TutorialManager::getInstance().finish(); }},
};

static_assert(std::ssize(RULES) == toInt(Finished));
// less_equal makes the order strict: 4, 4 fails just as 5, 4 does. With the count above, this
// keeps row n for step n, which the lookup by index needs.
static_assert(std::ranges::is_sorted(RULES, std::ranges::less_equal(), &TutorialRule::step), "in order, once each");

}  // namespace

// Must not be asked for Finished, whose number is one past the last row; firstEventFrom() tests
// for it before it calls.
const TutorialRule& tutorialRule(TutorialStep step) {
    return RULES[toInt(step)];
}

}  // namespace quorravel
