/*
 * Plays the tutorial by polling. Each look reads the current step afresh and makes at most one
 * move: a tap in the middle, a press on the step's button, or a throw. Nothing is remembered
 * between looks, so it can begin at whichever step the game is at, and a move that had no effect
 * is made again.
 */
#include "bot/Lessons.h"

#include "bot/Aim.h"
#include "bot/Hands.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "tutorial/BlockButton.h"
#include "tutorial/TutorialManager.h"

namespace quorravel {
namespace {

constexpr float LONGEST_TUTORIAL_SECONDS = 600;

/// The button that brings on a step, for those that wait for one.
const char* buttonFor(TutorialStep step) {
    using enum TutorialStep;
    switch (step) {
        case WeaponListOpened: return "UI/frame_sword.png";
        case UpgradeMenuOpened:
        case UpgradeMenuOpenedAgain: return "UI/btn_party_off.png";
        case FirstUpgradeBought: return "UI/btn_buy_off.png";
        case SecondUpgradeBought: return "UI/btn_get_off.png";
        case PresentClosed: return "UI/btn_ok_off.png";
        case ShopOpened: return "UI/btn_shop_off.png";
        case GachaOpened: return "UI/btn_trade_off.png";
        case GachaStarted: return "UI/btn_trade01_off.png";
        case WeaponListClosed:
        case UpgradeMenuClosed:
        case UpgradeMenuClosedAgain:
        case GachaClosed:
        case ShopClosed: return Hands::CLOSE;
        default: return nullptr;
    }
}

}  // namespace

void followTutorial(Hands& hands) {
    const auto& tutorial = TutorialManager::getInstance();
    const auto takeStep = [&] {
        if (!tutorial.getBlocker() || !tutorial.isTutorialStepEnabled(tutorial.getStep())) return;
        if (tutorial.isWaitingForTap()) {
            hands.game().tap(Game::SCREEN_CENTER);
        } else if (const char* button = buttonFor(tutorial.getStep())) {
            // A step that has a button does not fall through to the throw: while the button is out
            // of reach, this look does nothing.
            hands.tapIfReachable(button);
        } else if (hands.canAim()) {
            hands.throwAt(chooseThrow(*GameManager::getInstance().getBoardManager()));
        }
    };
    // Passing takeStep replaces the answering of messages that the shorter waitFor does, so
    // between looks nothing but the tutorial's own moves is made.
    hands.waitFor(
        "the tutorial's end", [&] { return !tutorial.isTutorialStarting(); }, takeStep, LONGEST_TUTORIAL_SECONDS);
}

}  // namespace quorravel
