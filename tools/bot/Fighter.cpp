/*
 * Plays a battle by alternating between two waits: one until the hero can aim or the battle is
 * decided, one until the throw has left the hand. Whatever needs a tap meanwhile, from pop-ups to
 * the offer to continue, is dealt with inside those waits. The careful style also shops and
 * summons in between, and aims by judgement with a slight tremble; the careless style goes
 * straight to a random throw.
 */
#include "bot/Fighter.h"

#include <algorithm>
#include <optional>

#include "bot/Aim.h"
#include "bot/Shopping.h"
#include "core/GameManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "progression/SkillManager.h"
#include "stage/BoardManager.h"
#include "stage/GameScene.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/Monster.h"

namespace quorravel {
namespace {

constexpr int ROUNDS_BETWEEN_ERRANDS = 5;
/// A monster this low sends the player to the upgrades at once, and calls for a summon.
constexpr int DANGER_ROW = 3;
/// How far the hand may miss the angle that the eye chose, in degrees.
constexpr float UNSTEADINESS = 1;
constexpr float LONGEST_ROUND_SECONDS = 300;

const BoardManager* runningBoard() {
    const auto* stage = dynamic_cast<const GameScene*>(director().getRunningScene());
    return stage ? stage->getBoard() : nullptr;
}

bool isInDanger(const BoardManager& board) {
    return std::ranges::any_of(board.getMonsters(), [](const Monster* monster) {
        return monster->isInPlay() && (monster->isBoss() || monster->getCell().row <= DANGER_ROW);
    });
}

// Holds on a board without boxes too, since a test of all of them is true when there are none.
bool isNothingLeftToHit(const BoardManager& board) {
    return board.isAllMonsterDead() && std::ranges::all_of(board.getBoxes(), &BoardBuff::isSpent);
}

/// MP is kept for danger, but rather spent than left to overflow.
std::optional<SummonKind> chooseSummon(const BoardManager& board) {
    using enum SummonKind;
    const auto& skills = SkillManager::getInstance();
    const auto firstReady = [&](std::initializer_list<SummonKind> kinds) -> std::optional<SummonKind> {
        for (const SummonKind kind : kinds) {
            if (skills.isSkillEnabled(SkillType::Active, toInt(kind)) && skills.isSummonSkillEnabled(kind) &&
                !skills.isSkillActivated(kind)) {
                return kind;
            }
        }
        return std::nullopt;
    };
    // In danger a full MP bar makes no difference: if none of these three is ready, nothing is
    // summoned, not even Carbuncle.
    if (isInDanger(board)) return firstReady({Phoenix, Golem, Unicorn});
    return skills.getMp() == skills.getMaxMp() ? firstReady({Carbuncle, Unicorn}) : std::nullopt;
}

}  // namespace

Fighter::Outcome Fighter::playRound() {
    Outcome outcome = awaitTurn();
    if (outcome == Outcome::GoesOn && style_ == PlayStyle::Careful) {
        runErrands();
        callSummon();
        // Errands and a summon let time pass and may change the battle, so the turn is awaited
        // afresh. If the battle is decided by then, no throw is made.
        outcome = awaitTurn();
    }
    if (outcome != Outcome::GoesOn) return outcome;

    // Runs again at each look while the game still waits for a throw, so a drag that did not take
    // is repeated with a newly chosen angle.
    hands_.waitFor(
        "a throw to leave the hand",
        [] { return GameManager::getInstance().getStatus() != GameStatus::WaitingForThrow; },
        [this] { hands_.canAim() ? hands_.throwAt(chooseAngle()) : void(hands_.dismissPopUp()); });
    ++rounds_;
    return awaitTurn();
}

Fighter::Outcome Fighter::awaitTurn() {
    Outcome outcome = Outcome::GoesOn;
    const auto isDecided = [&] {
        const BoardManager* board = runningBoard();
        if (!board) return false;
        if (board->isStageCleared()) outcome = Outcome::Won;
        // A game over alone is not a defeat yet, as there may be an offer to continue. The result
        // sheet settles it.
        if (board->isGameOver() && hands_.game().findImage("UI/bg_result.png")) outcome = Outcome::Lost;
        return outcome != Outcome::GoesOn || hands_.canAim();
    };
    const auto meanwhile = [&] {
        const BoardManager* board = runningBoard();
        if (!board) return;
        // While the weapons fly, pop-ups are left alone; the one tap that may be made is on the
        // break button.
        if (GameManager::getInstance().getStatus() == GameStatus::WeaponsInFlight) {
            if (isNothingLeftToHit(*board)) hands_.tapIfReachable("UI/btn_weapons_break_off.png");
        } else if (board->isGameOver() && hands_.tapIfReachable("UI/btn_show_off.png")) {
            // Counted when the button was really tapped. Where it is out of reach, the branch
            // below clears pop-ups instead.
            ++continues_;
        } else {
            hands_.dismissPopUp();
        }
    };
    hands_.waitFor("the next round", isDecided, meanwhile, LONGEST_ROUND_SECONDS);
    return outcome;
}

void Fighter::runErrands() {
    // `rounds_` starts at 0 and runs on from battle to battle, so errands fall before the first
    // throw and then after 5, 10 and 15 rounds.
    const bool due = rounds_ % ROUNDS_BETWEEN_ERRANDS == 0;
    if (due) {
        takeSpeedUp(hands_);
        claimRewards(hands_);
        visitShop(hands_);
    }
    if (due || isInDanger(*runningBoard()) || runningBoard()->getWeapons().size() == 1) buyUpgrades(hands_);
}

void Fighter::callSummon() {
    const auto kind = chooseSummon(*runningBoard());
    if (kind && hands_.tapIfReachable(format("Skills/btn_summon_%02d_off.png", toInt(*kind)))) ++summons_;
}

float Fighter::chooseAngle() {
    // A roll of −1 gives 10 degrees, 0 gives 90 and 1 gives 170.
    if (style_ == PlayStyle::Careless) return 90 + (90 - FLATTEST_THROW) * roll();
    return chooseThrow(*runningBoard()) + UNSTEADINESS * roll();
}

// The remainder runs from 0 to 2000, both included: 0 gives −1, 1500 gives 0.5 and 2000 gives 1.
float Fighter::roll() {
    // Not a standard distribution, whose results differ from one library to the next.
    return static_cast<float>(dice_() % 2001) / 1000 - 1;
}

}  // namespace quorravel
