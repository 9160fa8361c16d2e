/*
 * Turns one finger's drag into an aim, and its release into a throw or a cancel. While drag_ is
 * set an aim is in progress; moves and releases without it are ignored. Each move outside the
 * cancel zone works out aim_ again from the finger's steadied sideways offset and redraws the
 * arrow, whose end points come from ray casts through the physics world. A throw and a cancel both
 * pass through endDrag, which clears the dot, the arrow and the cancel frame.
 */
#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ZOrder.h"
#include "engine/action/Actions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "stage/BoardManager.h"
#include "stage/BoardPhysics.h"
#include "stage/GameScene.h"
#include "stage/InputManager.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/PointingArrow.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/MenuBar.h"

namespace quorravel {
namespace {

/// A shorter drag is a tap, and a smaller step sideways is a tremble.
constexpr float SHORTEST_DRAG = 15;
constexpr float TREMBLE = 4;
constexpr int CANCEL_FRAME_OPACITY = 125;

bool isInCancelZone(Vec2 point) {
    return point.y < Game::SCREEN_SAFE_BOTTOM + 175;
}

// The start of a drag and its later points are all clamped here, so a finger moving about in the
// margin adds nothing to the aim.
float withinField(float x) {
    const float margin = GameManager::getInstance().getPedding() + 5;
    return std::clamp(x, margin, Game::SCREEN_SIZE.width - margin);
}

// A normal of (1, 0) belongs to a side wall; one of (0, -1) does not, and the preview then ends at
// that hit.
bool isSideWall(const RayHit& hit) {
    return kindOf(hit.body) == ColisionType::Wall && std::abs(hit.normal.x) > std::abs(hit.normal.y);
}

/// The direction, made long enough to reach the top of the screen.
Vec2 toTheTop(Vec2 direction) {
    // Needs a direction.y above 0. On a screen 1000 high, (50, 200) is scaled by 5 to (250, 1000).
    return direction * (Game::SCREEN_SIZE.height / direction.y);
}

}  // namespace

Vec2 GameScene::throwStart() const {
    return {throwStartX_, board_->getThrowStart().y};
}

float GameScene::playBandTop() const {
    return Game::SCREEN_SAFE_TOP - topBar_->height() - Game::SCREEN_SAFE_BOTTOM;
}

bool GameScene::canAim() const {
    return InputManager::getInstance().isInputEnable() && !board_->isGameOver() && !board_->isStageCleared();
}

void GameScene::listenToTouches() {
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const Touch&) { cancelThrow(); }});
}

bool GameScene::onTouchBegan(const Touch& touch) {
    if (drag_) return false;
    auto& tutorial = TutorialManager::getInstance();
    // Stands before the checks on place and input, so a tap that starts no aim still advances the
    // tutorial.
    if (tutorial.isTutorialStepEnabled(TutorialStep::TapAfterGreeting)) tutorial.advanceOnTap();

    const Vec2 start = touch.location;
    if (start.y <= Game::SCREEN_SAFE_BOTTOM + 210 || start.y >= playBandTop() || !canAim()) return false;
    // Has to follow every refusal: its counterpart throwReadyCancel is reached through
    // cancelThrow, which does nothing unless drag_ is set.
    board_->throwReady();
    auto* dot = addAt<DrawNode>(ZOrder::TouchDot);
    dot->drawDot(start, 15, Color::WHITE);
    dot->setOpacity(80);
    drag_ = Drag{start, withinField(start.x), dot};
    // Every touch starts out aiming straight up, so none throws along the aim of the one before.
    aim_ = {};
    return true;
}

void GameScene::onTouchMoved(const Touch& touch) {
    if (!drag_) return;
    // Cleared before the zone is tested, so that no dots stay up while the finger is in the cancel
    // zone.
    arrow_->clearArrows();
    if (isInCancelZone(touch.location)) return cancelThrowAnimation();
    closeThrowAnimation();

    const float x = withinField(touch.location.x);
    // From a steady 300, a finger at 303 changes nothing; at 306 the steady x jumps to 306, and
    // the next step is measured from there.
    if (std::abs(x - drag_->steadyX) > TREMBLE) drag_->steadyX = x;
    const auto& game = GameManager::getInstance();
    const float sideways = drag_->steadyX - withinField(drag_->start.x);
    arrowDirection({game.getGameControlMode() == ControlMode::Reverse ? -sideways : sideways,
                    throwStartX_ / game.getThrowAngleRatio()});
}

// The length is taken from the raw start in both directions, so a drag straight up counts too: one
// of (9, 12) is exactly 15 long and is thrown.
void GameScene::onTouchEnded(const Touch& touch) {
    if (!drag_) return;
    // Another finger may have called a summon meanwhile.
    if (isInCancelZone(touch.location) || touch.location.distance(drag_->start) < SHORTEST_DRAG || !canAim()) {
        cancelThrow();
        return;
    }
    // Leaves aim_ as it is, so the last direction is still there when startThrow runs.
    endDrag();
    startThrow();
}

bool GameScene::cancelThrow() {
    if (!drag_) return false;
    endDrag();
    board_->throwReadyCancel();
    return true;
}

// Needs drag_ to be set, which both callers check. The dot goes first, because the pointer to it
// is lost with drag_.
void GameScene::endDrag() {
    drag_->dot->removeFromParent();
    drag_.reset();
    arrow_->clearArrows();
    closeThrowAnimation();
}

void GameScene::arrowDirection(Vec2 direction) {
    aim_ = direction;
    const Vec2 start = throwStart();
    const auto first = hitDetection(start, start + toTheTop(direction));
    arrow_->setStartingPoint(start);
    arrow_->setFirstReboundPoint(first ? first->center : start + toTheTop(direction));
    if (!first || !isSideWall(*first)) return;

    // After a side wall only x turns round: (100, 200) goes on as (-100, 200).
    const Vec2 end = first->center + toTheTop({-direction.x, direction.y});
    // The second ray starts where the first touched the wall, so that wall is passed over;
    // otherwise it could end the ray at once.
    const auto second = hitDetection(first->center, end, &first->body);
    arrow_->setSecondReboundPoint(second ? second->center : end);
}

std::optional<RayHit> GameScene::hitDetection(Vec2 from, Vec2 to, const PhysicsBody* ignored) const {
    std::optional<RayHit> found;
    // True lets the ray pass through the body, false keeps the hit and stops there. Weapons and
    // golem walls never end the preview.
    const auto goesOn = [&](const RayHit& hit) {
        const ColisionType kind = kindOf(hit.body);
        if (kind == ColisionType::Weapon || kind == ColisionType::GolemWall || &hit.body == ignored) return true;
        found.emplace(hit);
        return false;
    };
    // As thick as a sword, so that the dots end where the sword's middle will turn.
    getPhysicsWorld()->rayCast(from, to, goesOn, BoardWeapon::RADIUS);
    return found;
}

void GameScene::cancelThrowAnimation() {
    // Only the move that enters the zone gets past this line; otherwise every move inside it would
    // start the pulse afresh.
    if (std::exchange(inCancelZone_, true)) return;
    cancelFrame_->stopAllActions();
    cancelFrame_->runAction(repeatForever(sequence(fadeTo(0.4f, CANCEL_FRAME_OPACITY), fadeOut(0.7f))));
}

void GameScene::closeThrowAnimation() {
    if (!std::exchange(inCancelZone_, false)) return;
    cancelFrame_->stopAllActions();
    // The pulse may have been stopped at any opacity, so the fade out is given a fixed one to
    // start from.
    cancelFrame_->setOpacity(CANCEL_FRAME_OPACITY);
    cancelFrame_->runAction(fadeOut(0.3f));
}

}  // namespace quorravel
