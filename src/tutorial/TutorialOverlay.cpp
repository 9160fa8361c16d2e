/*
 * Turns the script's verbs into work on the blocker, the bubble, the hand and the arrow. Verbs
 * apply in the order in which they are chained, and a later one may undo part of an earlier one.
 * Waits are actions on this node that call back into the TutorialManager. The manager has already
 * moved its counter when a step performs, so getStep() here names the step to come.
 */
#include "tutorial/TutorialOverlay.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "stage/BoardManager.h"
#include "stage/objects/PointingArrow.h"
#include "tutorial/BlockButton.h"
#include "tutorial/TutorialFinger.h"
#include "tutorial/TutorialManager.h"

namespace quorravel {
namespace {

constexpr int UNDER_SHADE = -1;
constexpr int OVER_SHADE = 1;
constexpr int POINTER_Z = 10;

TutorialManager& tutorial() {
    return TutorialManager::getInstance();
}

}  // namespace

void TutorialOverlay::setup(BoardManager* board, std::vector<std::string> lines) {
    board_ = board;
    lines_ = std::move(lines);
    blocker_ = add<BlockButton>();
    bubble_ = addAt<SpeakBubble>(UNDER_SHADE);
    aimingGuide_ = addAt<PointingArrow>(POINTER_Z);
    aimingGuide_->setStartingPoint({Game::SCREEN_CENTER.x, 2 * Game::SCREEN_SAFE_BOTTOM + 210});
    finger_ = addAt<TutorialFinger>(POINTER_Z);
    arrow_ = addAt<Sprite>(POINTER_Z, "Tutorial/tutorial_arrow.png");
    unshade().hideBubble().hideFinger().hideArrow();
}

TutorialOverlay& TutorialOverlay::enable() {
    tutorial().setNextStepEnabled(true);
    return *this;
}

TutorialOverlay& TutorialOverlay::enableAfter(float seconds) {
    // An event may have come meanwhile, and the step after it is not this one's to enable.
    const auto enableIfStillDue = [this, step = tutorial().getStep()] {
        if (tutorial().getStep() == step) enable();
    };
    runAction(sequence(delay(seconds), call(enableIfStillDue)));
    return *this;
}

// Runs the coming step without a tap or an event. If the counter has moved on meanwhile,
// nextTutorialStep() ignores the old step.
TutorialOverlay& TutorialOverlay::goOnAfter(float seconds) {
    runAction(sequence(delay(seconds), call([step = tutorial().getStep()] { tutorial().nextTutorialStep(step); })));
    return *this;
}

TutorialOverlay& TutorialOverlay::walkThenGoOn(float seconds) {
    // Not at once: the board may be in the middle of its round, whose end would stop the walk.
    runAction(call([this] { board_->roundEndWalkAnimation(false); }));
    return countRound().goOnAfter(seconds);
}

// Kept apart from walkThenGoOn(), since some steps count a round without a walk.
TutorialOverlay& TutorialOverlay::countRound() {
    GameManager::getInstance().addRound();
    return *this;
}

TutorialOverlay& TutorialOverlay::heroSays(float pauseSeconds) {
    return say(SpeakBubble::Face::Hero, false, pauseSeconds);
}

TutorialOverlay& TutorialOverlay::heroSaysOverShade(float pauseSeconds) {
    return say(SpeakBubble::Face::Hero, true, pauseSeconds);
}

TutorialOverlay& TutorialOverlay::guideSays() {
    return say(SpeakBubble::Face::Guide, true, 0.1f);
}

TutorialOverlay& TutorialOverlay::say(SpeakBubble::Face face, bool overShade, float pauseSeconds) {
    const Vec2 center = Game::SCREEN_CENTER;
    if (face == SpeakBubble::Face::Hero) {
        bubble_->placeAt(Anchor::BottomRight, {center.x + 60, Game::SCREEN_SAFE_BOTTOM + 260});
    } else {
        bubble_->placeAt(Anchor::Center, center + Vec2{0, 200});
    }
    bubble_->setLocalZOrder(overShade ? OVER_SHADE : UNDER_SHADE);
    bubble_->setVisible(true);
    // Lines are taken strictly in order, whoever speaks. Past the last one the bubble gets an
    // empty line, so the script still goes on.
    const std::string line = linesSaid_ < lines_.size() ? lines_[linesSaid_++] : std::string();
    return enableAfter(bubble_->speak(line, face).getDuration() + pauseSeconds);
}

// Has to follow the verb that speaks, since say() would place the bubble anew. Taking off half the
// height fits the guide's bubble, which is anchored at its centre.
TutorialOverlay& TutorialOverlay::clearTopRow() {
    const float underArrow = board_->getBlockPosition(TOP_ROW, 0).y - 25 - arrow_->height();
    bubble_->setPositionY(underArrow - bubble_->height() / 2);
    return *this;
}

// Lasts until the next line, when say() sets the order again.
TutorialOverlay& TutorialOverlay::liftBubble() {
    bubble_->setLocalZOrder(OVER_SHADE);
    return *this;
}

TutorialOverlay& TutorialOverlay::hideBubble() {
    bubble_->setVisible(false);
    return *this;
}

// Changes only who gets the touches. The shades stay as dark or clear as they were, so
// blockAll().unshade() catches taps on a bright screen.
TutorialOverlay& TutorialOverlay::blockAll() {
    blocker_->setBlock({});
    return *this;
}

// Taps are caught from the start; only the darkness waits for `afterSeconds`.
TutorialOverlay& TutorialOverlay::spotlight(Rect box, float afterSeconds) {
    blocker_->setBlock(box);
    return runOnBlocker(sequence(delay(afterSeconds), blocker_->show()));
}

TutorialOverlay& TutorialOverlay::open(Rect box) {
    blocker_->setThrow(box);
    return *this;
}

TutorialOverlay& TutorialOverlay::openScreen() {
    return open({{}, Game::SCREEN_SIZE}).unshade();
}

TutorialOverlay& TutorialOverlay::openThrowBand() {
    const float bottom = Game::SCREEN_SAFE_BOTTOM + 270;
    const float top = Game::SCREEN_SAFE_TOP - 150;
    return open({{0, bottom}, {Game::SCREEN_SIZE.width, top - bottom}}).unshade().hideBubble().enable();
}

TutorialOverlay& TutorialOverlay::shade() {
    return runOnBlocker(blocker_->show());
}

TutorialOverlay& TutorialOverlay::unshade() {
    return runOnBlocker(blocker_->hide());
}

TutorialOverlay& TutorialOverlay::runOnBlocker(Action action) {
    // Without this, the delayed show() of a spotlight could darken the screen after a later
    // unshade().
    blocker_->stopAllActions();
    blocker_->runAction(std::move(action));
    return *this;
}

TutorialOverlay& TutorialOverlay::arrowUpAt(Vec2 tip, float afterSeconds) {
    return bobArrow(tip, false, afterSeconds);
}

TutorialOverlay& TutorialOverlay::arrowDownAt(Vec2 tip) {
    return bobArrow(tip, true, 0);
}

TutorialOverlay& TutorialOverlay::bobArrow(Vec2 tip, bool down, float afterSeconds) {
    hideArrow();
    arrow_->setFlippedY(down);
    arrow_->placeAt(down ? Anchor::Bottom : Anchor::Top, tip);
    arrow_->runAction(sequence(delay(afterSeconds), show()));
    // Pushes the arrow 10 points on, holds it there and puts it back. Ending each round with
    // place() on the tip keeps the arrow from drifting.
    arrow_->runAction(repeatForever(sequence(moveBy(0.2f, {0, down ? -10 : 10}), delay(0.2f), place(tip))));
    return *this;
}

TutorialOverlay& TutorialOverlay::hideArrow() {
    arrow_->stopAllActions();
    arrow_->setVisible(false);
    return *this;
}

TutorialOverlay& TutorialOverlay::pointAtCell(int column, float side) {
    const Vec2 cell = board_->getBlockPosition(TOP_ROW, column) + Vec2{CELL, CELL} / 2;
    // With a side of 110 the box reaches 55 from the cell's middle and the arrow's tip lies 65
    // below that middle, 10 under the box.
    return spotlight(boxAround(cell, {side, side})).arrowUpAt(cell - Vec2{0, side / 2 + 10});
}

TutorialOverlay& TutorialOverlay::offer(const TutorialArea& area) {
    return open(area.box).shade().hideArrow().tapAt(area.fingerPosition);
}

TutorialOverlay& TutorialOverlay::tapAt(Vec2 position) {
    finger_->setPosition(position);
    finger_->setVisible(true);
    finger_->tap();
    return *this;
}

TutorialOverlay& TutorialOverlay::demonstrateDrag() {
    // The position comes first, as drag() reads its start from it. The hand slides from 200 left
    // of the centre to 200 right of it, about 6.7 points a frame.
    finger_->setPosition(Game::SCREEN_CENTER - Vec2{200, 100});
    finger_->drag(400, aimingGuide_);
    finger_->showDraging();
    return *this;
}

TutorialOverlay& TutorialOverlay::hideFinger() {
    // A drag is a scheduled call and a tap is an action, so each needs its own stop.
    finger_->stopDrag();
    finger_->stopTapping();
    finger_->hideDraging();
    return *this;
}

}  // namespace quorravel
